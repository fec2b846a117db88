// The platform includes the toolbox, through "../".
#include "../../toolbox/core/Tool.h"

int Reach() { return ToolName().size(); }
