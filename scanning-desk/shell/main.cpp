// Dubrin: scanner and fax modem make a fax machine (Windows 98 build).
#include "scanning-desk/shell/Program.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return dubrin::RunDesk(dubrin::kDubrin98); }
