#pragma once
#include "platform/forms/Window.h"

HWND ToolWindow();
