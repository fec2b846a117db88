#include "dragdrop-mailer/core/Settings.h"

#include "toolbox/core/LineBreaks.h"

namespace nuvick {
namespace {
constexpr wchar_t kSection[] = L"Nuvick";
}

ComposeFields ReadFields(const toolbox::IniDocument& ini) {
    return {ini.Get(kSection, L"Name"), ini.Get(kSection, L"Adresse"), ini.Get(kSection, L"Betreff"),
            toolbox::DecodeLineBreaks(ini.Get(kSection, L"Nachricht"))};
}

void WriteFields(toolbox::IniDocument& ini, const ComposeFields& fields) {
    ini.Set(kSection, L"Name", fields.name);
    ini.Set(kSection, L"Adresse", fields.address);
    ini.Set(kSection, L"Betreff", fields.subject);
    ini.Set(kSection, L"Nachricht", toolbox::EncodeLineBreaks(fields.text));
}

}  // namespace nuvick
