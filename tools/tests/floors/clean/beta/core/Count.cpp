#include "beta/core/Count.h"

#include "toolbox/core/Tool.h"

int Count() { return ToolName().size(); }
