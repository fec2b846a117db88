#include "toolbox/core/Tool.h"

std::wstring ToolName() { return kAnswer == PlainWidth(Page{6}) ? L"tool" : L""; }
