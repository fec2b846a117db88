#ifdef _WIN32
#include <windef.h>
#include <winuser.h>
#endif
