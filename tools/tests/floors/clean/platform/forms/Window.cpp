#include "platform/forms/Window.h"

HWND MakeWindow() { return GetDesktopWindow(); }
