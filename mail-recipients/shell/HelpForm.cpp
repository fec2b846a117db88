#include "mail-recipients/shell/HelpForm.h"

#include "mail-recipients/core/Texts.h"
#include "mail-recipients/shell/HelpFormLayout.h"
#include "mail-recipients/shell/MainForm.h"
#include "mail-recipients/shell/MainFormLayout.h"
#include "mail-recipients/shell/RecordDialog.h"
#include "toolbox/shell/About.h"

namespace brevix {
using namespace platform;

HelpForm::HelpForm(MainForm& owner) : Form(HelpFormLayout()), owner_(owner) {
    On(L"Command1", Event::Click, &HelpForm::Command1_Click);
}

void HelpForm::Form_Load() {
    const auto text = Ctl<RichTextBox>(L"Text1");
    if (!text.LoadFile(owner_.AppFolder() + kHelpFile))
        text.SetText(L"Die Hilfedatei \"" + std::wstring(kHelpFile) + L"\" wurde nicht gefunden.");
    SetCaption(std::wstring(L"Anleitung zum ") + kTitle);
    PlaceBesideMain(*this, owner_);
}

void HelpForm::Command1_Click(int index) {
    if (index == kAboutButton) {
        toolbox::ShowAboutBox({kTitle, L"EIN Adre\u00DFbuch f\u00FCr ALLE E-Mail Clients", L"1996, 1997"});
        return;
    }
    Unload();
}

}  // namespace brevix
