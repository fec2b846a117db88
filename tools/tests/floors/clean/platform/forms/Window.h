#pragma once
#include <windows.h>

HWND MakeWindow();
