#include "alpha/core/Rule.h"
#include "alpha/shell/Names.h"
#include "platform/forms/Window.h"
#include "toolbox/shell/ToolWindow.h"

#include <windows.h>

HWND AlphaWindow() { return Rule() && kAlphaName[0] ? ToolWindow() : MakeWindow(); }
