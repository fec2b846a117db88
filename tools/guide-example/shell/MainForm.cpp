#include "new-folder/shell/MainForm.h"

#include "new-folder/core/Rules.h"
#include "new-folder/core/Texts.h"
#include "new-folder/shell/MainFormLayout.h"
#include "platform/forms/MsgBox.h"

namespace name {

MainForm::MainForm() : Form(MainFormLayout()) { On(L"Btn", platform::Event::Click, &MainForm::Btn_Click); }

void MainForm::Btn_Click(int index) {
    if (index == kBtnEnde) {
        Unload();
        return;
    }
    const std::wstring text = Ctl<platform::TextBox>(L"Text1").Text();
    platform::MsgBox(WordsText(CountWords(text)), platform::vbInformation, kTitle);
}

}  // namespace name
