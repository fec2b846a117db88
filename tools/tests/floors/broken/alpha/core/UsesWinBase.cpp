#ifdef _WIN32
#include <windef.h>
#include <winbase.h>
#endif
