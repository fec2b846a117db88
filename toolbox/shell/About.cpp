#include "About.h"

#include "MsgBox.h"

namespace toolbox {
namespace {

const ProgramAbout* const kPrograms[] = {&about::Telvix, &about::Ruvon,  &about::Brevix, &about::Trenzo,
                                         &about::Wendal, &about::Dubrin95, &about::Kondra, &about::Nuvick,
                                         &about::Sondrak, &about::Dubrin};

std::wstring YearsOf(const std::wstring& title) {
    for (const ProgramAbout* p : kPrograms)
        if (title == p->title) return p->years;
    return L"1996 - 1998";
}

}  // namespace

void ShowAboutBox(const ProgramAbout& program, AboutForm form, const SupportContact& contact) {
    platform::MsgBox(AboutMessage(program, form, contact), kAboutBoxStyle, program.title);
}

void ShowAboutBox(const std::wstring& title, const std::wstring& text) {
    platform::MsgBox(PlainAboutMessage(text, YearsOf(title)), kAboutBoxStyle, title);
}

void ShowAbout(const ProgramAbout& program) {
    platform::MsgBox(WebAboutMessage(program.description, program.years), kAboutBoxStyle, program.title);
}

void ShowSupportAboutBox(const std::wstring& title, const std::wstring& text) {
    const SupportContact& contact = title == about::Dubrin.title ? about::DubrinContact : about::SondrakContact;
    platform::MsgBox(SupportAboutMessage(text, YearsOf(title), contact), kAboutBoxStyle, title);
}

}  // namespace toolbox
