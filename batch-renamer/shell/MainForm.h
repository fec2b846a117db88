#pragma once
// Pilko's window: the file list, the mask and counter settings, and the renaming run.
#include "batch-renamer/core/FileList.h"
#include "batch-renamer/core/NameBuilder.h"
#include "platform/forms/Form.h"

#include <memory>
#include <string>

namespace toolbox {
class HelpForm;
}

namespace pilko {

class FileSystem;

class MainForm : public platform::Form {
public:
    // fs: the file system the list and the run work on (the real one in the program).
    explicit MainForm(FileSystem& fs);
    ~MainForm() override;

    void ShowInfo();
    const FileList& List() const { return list_; }
    toolbox::HelpForm* Help() const { return help_.get(); }

private:
    void Form_Load() override;

    // Events
    void Btn_Click(int index);
    void Liste_Click();
    void Liste_ColumnClick(int header);
    void Liste_OLEDragDrop(const std::vector<std::wstring>& files);
    void Liste_SelectionChange();
    void Maske_Change();
    void SucheText_Change();
    void ErsetzeText_Change();
    void Zahl_Change();
    void Schrittweite_Change();
    void Zahl_KeyPress(int& keyAscii);
    void Schrittweite_KeyPress(int& keyAscii);
    void SucheText_GotFocus();
    void ErsetzeText_GotFocus();
    void Zahl_GotFocus();
    void Schrittweite_GotFocus();
    void Schreibweise_Click();
    void StellenAnzahl_Click();
    void Vornullenzeichen_Click();
    void Timer1_Timer();
    void ToolTipCheck_Click();

    // Procedures
    void ChkSituation();
    void ChkSituationButDelayed();
    void InitStellenAnzahl();
    void ValidateNumericText(const wchar_t* textFeld, int64_t& currVal);
    void InitListe();
    void ListeSelect(int mode);
    void EintragVerschieben(bool nachOben);
    void UmTaufen();
    void InsertText(const MaskInsertion& insertion);
    void UserInfo(const std::wstring& s);
    void LoadToolTips(int mode);
    void ChkForValidNumKeys(int& keyAscii);
    void SelectAllText(const wchar_t* textFeld);

    // The list control shows the list model; the marks are the control's selection.
    void ShowList();
    void ShowNewNames();
    void ReadMarks();

    FileSystem& fs_;
    FileList list_;
    NameRules rules_;
    std::wstring digitsText_ = L"1";
    bool skipNumericRefresh_ = false;
    bool checkBusy_ = false;
    bool filling_ = false;  // the list control is being filled by the program, not the user
    std::unique_ptr<toolbox::HelpForm> help_;
};

}  // namespace pilko
