#include "toolbox/shell/About.h"

#include "platform/forms/MsgBox.h"

namespace toolbox {

void ShowAboutBox(const ProgramAbout& program) {
    platform::MsgBox(AboutMessage(program), kAboutBoxStyle, program.title);
}

}  // namespace toolbox
