#pragma once
#include "platform/codes/Codes.h"
#include "platform/plain/Plain.h"

#include <string>

std::wstring ToolName();
