#include "AboutText.h"

namespace toolbox {
namespace {

constexpr wchar_t CR = L'\r';

std::wstring CopyrightLine(const std::wstring& years) {
    return L"Copyright \u00A9 " + years + L" " + kAuthorName;
}

}  // namespace

std::wstring PlainAboutMessage(const std::wstring& text, const std::wstring& years) {
    std::wstring m = text;
    m += CR; m += CR;
    m += CopyrightLine(years);
    m += CR; m += CR;
    m += L"'Verbesserungsvorschl\u00E4ge und konstruktive";
    m += CR;
    m += L"Kritik sind mir immer willkommen!'";
    m += CR; m += CR;
    m += L"E-Mail: ";
    m += kAuthorMail;
    return m;
}

std::wstring WebAboutMessage(const std::wstring& nameAndDescription, const std::wstring& years) {
    std::wstring m = PlainAboutMessage(nameAndDescription, years);
    m += CR; m += CR;
    m += L"Web: ";
    m += kWebHostAndPath;
    return m;
}

std::wstring SupportAboutMessage(const std::wstring& text, const std::wstring& years,
                                 const SupportContact& contact) {
    std::wstring m = text;
    m += CR; m += CR;
    m += CopyrightLine(years) + L" Freeware";
    m += CR; m += CR;
    m += L"Verbesserungsvorschl\u00E4ge und konstruktive Kritik bitte per E-Mail an ";
    m += CR; m += CR;
    m += std::wstring(contact.mailIndent, L' ') + contact.mailbox;
    m += CR; m += CR;
    m += L"Weitere interessante Infos und Tools finden Sie auf meiner Web-Site ";
    m += CR; m += CR;
    m += std::wstring(29, L' ') + kWebUrl;
    m += CR;
    return m;
}

std::wstring AboutMessage(const ProgramAbout& program, AboutForm form, const SupportContact& contact) {
    switch (form) {
    case AboutForm::Web: return WebAboutMessage(program.description, program.years);
    case AboutForm::Support: return SupportAboutMessage(program.description, program.years, contact);
    case AboutForm::Plain: break;
    }
    return PlainAboutMessage(program.description, program.years);
}

namespace about {
const ProgramAbout Telvix{L"Telvix III", L"Programmierhilfe f\u00FCr Telefonanlagen via Modem.", L"1996 - 1998"};
const ProgramAbout Ruvon{L"Ruvon V1.1",
                         L"Ein Programm zum Erstellen von Kontext-\rMen\u00FCerweiterungen f\u00FCr Windows 95",
                         L"1996, 1997"};
const ProgramAbout Brevix{L"Brevix", L"EIN Adre\u00DFbuch f\u00FCr ALLE E-Mail Clients", L"1996, 1997"};
const ProgramAbout Trenzo{L"Trenzo f\u00FCr Windows 95",
                          L"Transport gro\u00DFer Dateien auf Floppy und anderen "
                          L"Wechseldatentr\u00E4gern leicht gemacht ...",
                          L"1996, 1997"};
const ProgramAbout Wendal{L"Wendal", L"DIE Wahlhilfe f\u00FCr Windows 95/NT", L"1996, 1997"};
const ProgramAbout Dubrin95{L"Dubrin f\u00FCr Windows 95",
                            L"... macht aus Scanner und Modem ein komfortables Fax-Ger\u00E4t!", L"1996 - '98"};
const ProgramAbout Kondra{L"Kondra98", L"Kondra98 - den aktuellen Speicherstand immer im Blick.", L"1996 - 1998"};
const ProgramAbout Nuvick{L"Nuvick", L"Nuvick - E-Mails einfach per Drag-n-Drop erstellen.", L"1998"};
const ProgramAbout Sondrak{L"Sondrak 98-B",
                           L"Sondrak 98-B - ein Utility f\u00FCr Versions- und Bin\u00E4rvergleiche\r"
                           L"ganzer Verzeichnisse f\u00FCr Windows 9x und NT 4.0",
                           L"1996 - 1998"};
const ProgramAbout Dubrin{L"Dubrin 1.2 f\u00FCr Windows 98",
                          L"... macht aus Scanner und Modem ein komfortables Fax-Ger\u00E4t!", L"1996 - 1998"};
const SupportContact SondrakContact{26, kSupportMail};
const SupportContact DubrinContact{29, kAuthorMail};
}  // namespace about

}  // namespace toolbox
