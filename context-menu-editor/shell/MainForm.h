#pragma once
// Form1: the entry text and command line, the object choice with the list of registered file
// types, the export of the INF script and the help topic of the focused control.
#include "context-menu-editor/core/ExportScript.h"
#include "context-menu-editor/core/HelpTopics.h"
#include "platform/forms/Form.h"

namespace ruvon {

class MainForm : public platform::Form {
public:
    MainForm();

    // The export as "&OK, sichern" runs it; the outcome for tests.
    ExportOutcome ExportScript();
    int ShownHelpTopic() const { return helpTopic_; }

protected:
    void Form_Load() override;

private:
    void InitVars();
    void FillTypeList();
    void ChkConditions();
    void LoadHelpText(int topic);

    void Btn_Click(int index);
    void Option1_Click(int index);
    void KmEintrag_Change() { ChkConditions(); }
    void KmBefehl_Change() { ChkConditions(); }
    void KmEintrag_GotFocus() { LoadHelpText(kTopicEntry); }
    void KmBefehl_GotFocus() { LoadHelpText(kTopicCommand); }
    void Option1_GotFocus(int) { LoadHelpText(kTopicObject); }
    void TypeList_GotFocus() { LoadHelpText(kTopicObject); }
    void Btn_GotFocus(int index);

    platform::TextBox KmEintrag() const { return Ctl<platform::TextBox>(L"KmEintrag"); }
    platform::TextBox KmBefehl() const { return Ctl<platform::TextBox>(L"KmBefehl"); }
    platform::ComboBox TypeList() const { return Ctl<platform::ComboBox>(L"TypeList"); }
    platform::Button Btn(int index) const { return Ctl<platform::Button>(L"Btn", index); }
    platform::OptionButton Option1(int index) const { return Ctl<platform::OptionButton>(L"Option1", index); }

    int helpTopic_ = -1;
};

}  // namespace ruvon
