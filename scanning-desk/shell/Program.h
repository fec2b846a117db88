#pragma once
#include "scanning-desk/core/DeskBuild.h"

namespace dubrin {

// Starts the build's window and runs it; a second start brings the running window to the
// front and ends, so it cannot delete the first one's work file.
int RunDesk(const DeskBuild& build);

}  // namespace dubrin
