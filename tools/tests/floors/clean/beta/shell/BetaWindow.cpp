#include "beta/core/Count.h"
#include "toolbox/shell/ToolWindow.h"

HWND BetaWindow() { return Count() ? ToolWindow() : nullptr; }
