#pragma once
#ifdef _WIN32
#include "platform/forms/Window.h"
#endif
