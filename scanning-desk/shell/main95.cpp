// Dubrin95: the scanning desk for the fax service of Windows 95, faxing to "Microsoft Fax".
#include "scanning-desk/shell/Program.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return dubrin::RunDesk(dubrin::kDubrin95); }
