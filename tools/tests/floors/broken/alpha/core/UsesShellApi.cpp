#ifdef _WIN32
#include <windef.h>
#include <winbase.h>
#include <shellapi.h>
#endif
