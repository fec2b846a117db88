#include "toolbox/shell/ToolWindow.h"

#include "toolbox/core/Tool.h"

HWND ToolWindow() { return ToolName().empty() ? nullptr : MakeWindow(); }
