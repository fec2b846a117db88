#pragma once
#ifdef _WIN32
#include "toolbox/shell/ToolWindow.h"
#endif
