#pragma once
// The about boxes shared by the programs: an information box with the program's description
// and the author's closing lines.
#include "AboutText.h"

#include <string>

namespace toolbox {

// The program's about box from the data it passes in, titled with its title.
void ShowAboutBox(const ProgramAbout& program, AboutForm form, const SupportContact& contact = {});

// For the programs that do not pass their data yet:
// Plain closing block; the copyright years are those of the program with this title.
void ShowAboutBox(const std::wstring& title, const std::wstring& text);
// The program's built-in name and description, plain closing block and the web line.
void ShowAbout(const ProgramAbout& program);
// Feedback by e-mail to the program's support address and the web site.
void ShowSupportAboutBox(const std::wstring& title, const std::wstring& text);

}  // namespace toolbox
