#pragma once
// Form1: the recipient list and the client list with their popup menu and dialogs, "Immer
// oben", the help window, and "&Übertragen", which types the chosen recipients into the mail
// program.
#include "mail-recipients/core/ListFile.h"
#include "mail-recipients/core/ListRules.h"
#include "mail-recipients/core/RecordList.h"
#include "mail-recipients/shell/RecordDialog.h"
#include "mail-recipients/shell/WindowKeyTarget.h"
#include "platform/forms/Form.h"
#include "toolbox/shell/HelpForm.h"
#include "toolbox/shell/Win32FileSystem.h"

#include <memory>
#include <string>

namespace brevix {

inline constexpr const wchar_t* kHelpFile = L"hilfe.rtf";

class MainForm : public platform::Form {
public:
    // appFolder: where the line files, "Optionen.Ini" and "hilfe.rtf" live (with its trailing
    // backslash); the program's own folder unless a test gives one.
    explicit MainForm(std::wstring appFolder = {});
    ~MainForm() override;

    // "Immer oben" of the main window applied to one of the program's windows.
    void ApplyAlwaysOnTop(platform::Form& form) const;
    // The OK buttons of the dialogs.
    void SaveDataInAdrDialog();
    void SaveDataInMcDialog();

    const std::wstring& AppFolder() const { return appFolder_; }
    RecordDialog& RecipientDialog() { return recipientDialog_; }
    RecordDialog& ClientDialog() { return clientDialog_; }
    toolbox::HelpForm* Help() const { return help_.get(); }
    const RecordList<Recipient>& Recipients() const { return recipients_; }
    const RecordList<Client>& Clients() const { return clients_; }
    bool AdrDirty() const { return recipients_.Changed(); }
    bool McDirty() const { return clients_.Changed(); }
    bool Transferring() const { return transferring_; }

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;

private:
    void AdrList_Click();
    void AdrList_MouseDown(int button, int shift, float x, float y);
    void McList_Click();
    void McList_MouseDown(int button, int shift, float x, float y);
    void AllwaysOnTop_Click();
    void Btn_Click(int index);
    void pum_Click(int index);

    void FillAdrList();
    void FillMcList();
    // False when the list could not be saved and the user keeps the program open.
    bool SaveAdrList();
    bool SaveMcList();
    // Saves the file; a failure asks whether to end all the same (true on Yes).
    bool Saved(ListFile& file, const std::string& bytes) const;
    void ReportUnreadFile(const ListFile& file);
    // "&Löschen" of the popup menu, asked first.
    void DeleteRecipients();
    void DeleteClient();
    void ReadOptions();
    void WriteOptions();
    void ValXferBtn();
    void ServeMb2(PopupSource source);
    void AdressenTransfer();
    void SetTransferRunning(bool running);
    void ShowHelp();
    ListState State() const;

    platform::ListBox AdrList() const { return Ctl<platform::ListBox>(L"AdrList"); }
    platform::ListBox McList() const { return Ctl<platform::ListBox>(L"McList"); }

    std::wstring appFolder_;
    toolbox::Win32FileSystem files_;
    ListFile recipientFile_, clientFile_;
    std::wstring optionsPath_;
    // The lists' records; the list controls show their names.
    RecordList<Recipient> recipients_;
    RecordList<Client> clients_;
    RecordDialog recipientDialog_, clientDialog_;  // Form4 and Form2
    std::unique_ptr<toolbox::HelpForm> help_;
    WindowKeyTarget keys_;
    PopupSource popupSource_ = kFromRecipients;
    bool adrEditMode_ = false, mcEditMode_ = false;
    bool transferring_ = false;
    bool closeAfterTransfer_ = false;
    // Optionen.Ini was there but could not be read at start: it is not written over at the end.
    bool optionsUnread_ = false;
};

}  // namespace brevix
