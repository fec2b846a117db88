#include "alpha/core/Rule.h"

int Rule() { return ToolName().size(); }
