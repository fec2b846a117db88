#pragma once
// The about box shared by the programs: an information box with the program's description
// and the author's closing lines.
#include "toolbox/core/AboutText.h"

namespace toolbox {

// The program's about box from the data it passes in, titled with its title.
void ShowAboutBox(const ProgramAbout& program);

}  // namespace toolbox
