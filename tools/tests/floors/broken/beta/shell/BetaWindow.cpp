// A program includes another program.
#include "alpha/core/Rule.h"
#include "beta/core/Count.h"
#include "toolbox/shell/ToolWindow.h"

HWND BetaWindow() { return Count() + Rule() ? ToolWindow() : nullptr; }
