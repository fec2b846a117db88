#include "toolbox/core/AboutText.h"

namespace toolbox {
namespace {

constexpr wchar_t CR = L'\r';

std::wstring CopyrightLine(const std::wstring& years) { return L"Copyright \u00A9 " + years + L" " + kAuthorName; }

}  // namespace

std::wstring PlainAboutMessage(const std::wstring& text, const std::wstring& years) {
    std::wstring m = text;
    m += CR;
    m += CR;
    m += CopyrightLine(years);
    m += CR;
    m += CR;
    m += L"'Verbesserungsvorschl\u00E4ge und konstruktive";
    m += CR;
    m += L"Kritik sind mir immer willkommen!'";
    m += CR;
    m += CR;
    m += L"E-Mail: ";
    m += kAuthorMail;
    return m;
}

std::wstring WebAboutMessage(const std::wstring& nameAndDescription, const std::wstring& years) {
    std::wstring m = PlainAboutMessage(nameAndDescription, years);
    m += CR;
    m += CR;
    m += L"Web: ";
    m += kWebHostAndPath;
    return m;
}

std::wstring SupportAboutMessage(const std::wstring& text, const std::wstring& years, const SupportContact& contact) {
    std::wstring m = text;
    m += CR;
    m += CR;
    m += CopyrightLine(years) + L" Freeware";
    m += CR;
    m += CR;
    m += L"Verbesserungsvorschl\u00E4ge und konstruktive Kritik bitte per E-Mail an ";
    m += CR;
    m += CR;
    m += std::wstring(contact.mailIndent, L' ') + contact.mailbox;
    m += CR;
    m += CR;
    m += L"Weitere interessante Infos und Tools finden Sie auf meiner Web-Site ";
    m += CR;
    m += CR;
    m += std::wstring(29, L' ') + kWebUrl;
    m += CR;
    return m;
}

std::wstring AboutMessage(const ProgramAbout& program) {
    switch (program.form) {
    case AboutForm::Web: return WebAboutMessage(program.description, program.years);
    case AboutForm::Support: return SupportAboutMessage(program.description, program.years, program.contact);
    case AboutForm::Plain: break;
    }
    return PlainAboutMessage(program.description, program.years);
}

}  // namespace toolbox
