#pragma once
// What a core does not include: in #if 0 and in comments (the shell that includes this header
// includes them all itself).
#include "toolbox/core/Tool.h"

#include <cstdio>
#include <mutex>
#include <thread>

#if 0
#include <windows.h>
#include "alpha/shell/Names.h"
#elif 0
#include <winuser.h>
#endif
/*
#include "toolbox/shell/ToolWindow.h"
*/
// #include "platform/forms/Window.h"

int Rule();
