#include "mail-recipients/shell/MainForm.h"

#include "mail-recipients/core/LineFiles.h"
#include "mail-recipients/core/ListItems.h"
#include "mail-recipients/core/Options.h"
#include "mail-recipients/core/Texts.h"
#include "mail-recipients/shell/MainFormLayout.h"
#include "mail-recipients/shell/RecordDialogLayout.h"
#include "platform/files/FileError.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Runtime.h"
#include "toolbox/shell/About.h"
#include "toolbox/shell/FormGeometry.h"
#include "toolbox/shell/IniFile.h"

namespace brevix {
using namespace platform;

namespace {

std::wstring FolderOrAppPath(std::wstring folder) { return folder.empty() ? toolbox::GetAppPath() : folder; }

// The order of the platform's sorted lists: their locale's, letter case aside.
int ListOrder(const std::wstring& a, const std::wstring& b) {
    return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), -1, b.c_str(), -1) - CSTR_EQUAL;
}

// Puts a record into its list and shows it there; replacing, the list's current record goes first.
template <class Record>
void PutRecord(RecordList<Record>& records, ListBox list, Record record, bool replaceCurrent) {
    if (const int at = list.ListIndex(); replaceCurrent && records.Has(at)) {
        records.Remove(at);
        list.RemoveItem(at);
    }
    const int to = records.Add(std::move(record));
    list.InsertItem(records.Shown(to), to);
}

// The causes of failed file operations in the system's words.
class DescribedCause : public toolbox::FileCause {
public:
    std::wstring Cause(unsigned long error, const std::wstring& path) override {
        return DescribeFileError(error, path);
    }
};

}  // namespace

MainForm::MainForm(std::wstring appFolder)
    : Form(MainFormLayout()),
      appFolder_(FolderOrAppPath(std::move(appFolder))),
      recipientFile_(files_, appFolder_ + kRecipientFile, appFolder_ + kRecipientBackup),
      clientFile_(files_, appFolder_ + kClientFile, appFolder_ + kClientBackup),
      optionsPath_(appFolder_ + kOptionsFile),
      recipients_(ListOrder),
      clients_(ListOrder),
      recipientDialog_(RecipientDialogLayout(), *this, [this] { SaveDataInAdrDialog(); }),
      clientDialog_(
          ClientDialogLayout(), *this, [this] { SaveDataInMcDialog(); }, kScriptBox) {
    On(L"AdrList", Event::Click, &MainForm::AdrList_Click);
    On(L"AdrList", Event::MouseDown, &MainForm::AdrList_MouseDown);
    On(L"McList", Event::Click, &MainForm::McList_Click);
    On(L"McList", Event::MouseDown, &MainForm::McList_MouseDown);
    On(L"AllwaysOnTop", Event::Click, &MainForm::AllwaysOnTop_Click);
    On(L"Btn", Event::Click, &MainForm::Btn_Click);
    OnMenu(L"pum", &MainForm::pum_Click);
}

MainForm::~MainForm() = default;

// ---- Start and end ----

void MainForm::Form_Load() {
    SetCaption(kTitle);
    FillAdrList();
    FillMcList();
    ReadOptions();
    ValXferBtn();
    for (const ListFile* file : {&recipientFile_, &clientFile_})
        if (file->Broken()) ReportUnreadFile(*file);
}

void MainForm::ReportUnreadFile(const ListFile& file) {
    DescribedCause cause;
    MsgBox(file.UnreadText(cause), vbCritical, kTitle);
}

void MainForm::Form_QueryUnload(int& cancel, int) {
    // A running transfer ends at its next recipient; the window closes right after it.
    if (transferring_) {
        keys_.stop = true;
        closeAfterTransfer_ = true;
        cancel = 1;
    }
}

void MainForm::Form_Unload(int& cancel) {
    // A list that could not be saved keeps the program open with its changes unless the user
    // ends all the same.
    if ((McDirty() && !SaveMcList()) || (AdrDirty() && !SaveAdrList())) {
        cancel = 1;
        return;
    }
    WriteOptions();
    if (help_ && help_->Loaded()) help_->Unload();
}

// ---- The lists and their files ----

void MainForm::FillAdrList() {
    recipients_.Fill(ParseRecipients(recipientFile_.Load()));
    AdrList().AddItems(recipients_.AllShown());
}

void MainForm::FillMcList() {
    clients_.Fill(ParseClients(clientFile_.Load()));
    McList().AddItems(clients_.AllShown());
}

bool MainForm::SaveAdrList() { return Saved(recipientFile_, FormatRecipients(recipients_.All())); }

bool MainForm::SaveMcList() { return Saved(clientFile_, FormatClients(clients_.All())); }

bool MainForm::Saved(ListFile& file, const std::string& bytes) const {
    if (file.Save(bytes)) {
        if (const auto notice = file.TakeBackupNotice()) MsgBox(*notice, vbInformation, kTitle);
        return true;
    }
    DescribedCause cause;
    return MsgBox(file.SaveFailedText(cause), vbYesNo | vbCritical | vbDefaultButton2, kTitle) == vbYes;
}

// ---- Options ----

void MainForm::ReadOptions() {
    const toolbox::LoadedIni loaded = toolbox::LoadIni(optionsPath_);
    if (loaded.Unreadable()) {
        optionsUnread_ = true;
        MsgBox(OptionsUnreadableMessage(optionsPath_, DescribeFileError(loaded.error, optionsPath_)), vbExclamation,
               kTitle);
    }
    const toolbox::IniDocument& ini = loaded.ini;
    auto number = [&](const wchar_t* key) { return OptionNumber(ini.Get(kOptionsSection, key)); };

    if (const auto at = StoredPosition(number(kKeyX), number(kKeyY), ScreenWidth(), ScreenHeight(), Width(), Height()))
        Move(at->left, at->top);
    else
        toolbox::CenterForm(*this);

    Ctl<CheckBox>(L"AllwaysOnTop").SetValue(AlwaysOnTopState(number(kKeyImmerOben)));

    const int client = StartClient(number(kKeyClient), McList().ListCount());
    if (client >= 0) McList().SetListIndex(client);
}

void MainForm::WriteOptions() {
    if (optionsUnread_) return;
    const auto write = [this](toolbox::IniDocument& ini) {
        ini.Set(kOptionsSection, kKeyX, OptionText(Left()));
        ini.Set(kOptionsSection, kKeyY, OptionText(Top()));
        ini.Set(kOptionsSection, kKeyImmerOben, std::to_wstring(Ctl<CheckBox>(L"AllwaysOnTop").Value()));
        ini.Set(kOptionsSection, kKeyClient, std::to_wstring(McList().ListIndex()));
    };
    unsigned long error = 0;
    if (!toolbox::UpdateIni(optionsPath_, write, error)) {
        MsgBox(OptionsNotSavedMessage(optionsPath_, DescribeFileError(error, optionsPath_)), vbCritical, kTitle);
    }
}

void MainForm::ApplyAlwaysOnTop(Form& form) const { form.SetTopMost(Ctl<CheckBox>(L"AllwaysOnTop").Value() != 0); }

void MainForm::AllwaysOnTop_Click() { ApplyAlwaysOnTop(*this); }

// ---- List events, popup menu, dialogs ----

ListState MainForm::State() const {
    const auto adr = AdrList();
    ListState s;
    s.clientCurrent = McList().ListIndex() >= 0;
    s.recipientCount = adr.ListCount();
    s.recipientsSelected = adr.SelCount();
    // A caret on an empty list or on no selection is no current recipient.
    s.recipientCurrent = adr.ListIndex() >= 0 && adr.ListIndex() < s.recipientCount && s.recipientsSelected > 0;
    return s;
}

void MainForm::ValXferBtn() {
    Ctl<Button>(L"Btn", kTransferButton).SetEnabled(!transferring_ && TransferEnabled(State()));
}

void MainForm::AdrList_Click() {
    const int at = AdrList().ListIndex();
    if (recipients_.Has(at)) Ctl<Label>(L"AdrDisplay").SetText(L" " + recipients_.At(at).address);
    ValXferBtn();
}

void MainForm::McList_Click() { ValXferBtn(); }

void MainForm::AdrList_MouseDown(int button, int, float, float) {
    if (button == vbRightButton) ServeMb2(kFromRecipients);
}

void MainForm::McList_MouseDown(int button, int, float, float) {
    if (button == vbRightButton) ServeMb2(kFromClients);
}

void MainForm::ServeMb2(PopupSource source) {
    if (transferring_) return;
    popupSource_ = source;
    const PopupItems items = PopupItemsFor(source, State());
    Menu(L"pum", kChangeEntry).SetEnabled(items.change);
    Menu(L"pum", kDeleteEntry).SetEnabled(items.remove);
    PopupMenu(L"pummain", L"pum", kInsertEntry);
    ValXferBtn();
}

void MainForm::pum_Click(int index) {
    const bool recipients = popupSource_ == kFromRecipients;
    RecordDialog& dialog = recipients ? recipientDialog_ : clientDialog_;
    bool& editMode = recipients ? adrEditMode_ : mcEditMode_;
    switch (index) {
    case kInsertEntry:
        dialog.Clear();
        editMode = false;
        dialog.ShowModal(this);
        break;
    case kChangeEntry: {
        const int at = (recipients ? AdrList() : McList()).ListIndex();
        if (!(recipients ? recipients_.Has(at) : clients_.Has(at))) break;
        editMode = true;
        dialog.SetValues(recipients ? DialogFields(recipients_.At(at)) : DialogFields(clients_.At(at)));
        dialog.ShowModal(this);
        break;
    }
    case kDeleteEntry:
        if (recipients)
            DeleteRecipients();
        else
            DeleteClient();
        break;
    default: break;
    }
    if (dialog.Loaded()) dialog.Unload();
    editMode = false;
}

void MainForm::DeleteRecipients() {
    if (MsgBox(kDeleteRecipientsQuestion, vbYesNo | vbQuestion, kTitle) != vbYes) return;
    const auto list = AdrList();
    std::vector<bool> selected;
    for (int i = 0; i < list.ListCount(); ++i) selected.push_back(list.Selected(i));
    for (int i : recipients_.RemoveSelectedItems(selected)) list.RemoveItem(i);
}

void MainForm::DeleteClient() {
    if (MsgBox(kDeleteClientQuestion, vbYesNo | vbQuestion, kTitle) != vbYes) return;
    const auto list = McList();
    std::vector<bool> current(static_cast<size_t>(clients_.Count()));
    if (const int at = list.ListIndex(); clients_.Has(at)) current[static_cast<size_t>(at)] = true;
    for (int i : clients_.RemoveSelectedItems(current)) list.RemoveItem(i);
}

void MainForm::SaveDataInAdrDialog() {
    PutRecord(recipients_, AdrList(), RecipientFromDialog(recipientDialog_.Values()), adrEditMode_);
}

void MainForm::SaveDataInMcDialog() {
    PutRecord(clients_, McList(), ClientFromDialog(clientDialog_.Values()), mcEditMode_);
}

// ---- Buttons ----

void MainForm::Btn_Click(int index) {
    switch (index) {
    case kEndButton: Unload(vbFormControlMenu); break;
    case kTransferButton: AdressenTransfer(); break;
    case kInfoButton: ShowHelp(); break;
    default: break;
    }
}

// The help window of its own: "hilfe.rtf", placed beside the main window like the dialogs.
void MainForm::ShowHelp() {
    if (!help_)
        help_ = std::make_unique<toolbox::HelpForm>(toolbox::HelpWindow{
            .aboutAction =
                [] {
                    toolbox::ShowAboutBox({kTitle, kAboutDescription, kAboutYears});
                },
            .file = kHelpFile,
            .folder = appFolder_,
            .caption = kHelpCaption,
            .frameCaption = kHelpFrameCaption,
            .missingFileText = HelpFileMissingText(kHelpFile),
            .lockedText = true,
            .textFirst = true,
            .formStyle = FormStyle::FixedSingle,
            .place = [this](Form& help) { PlaceBesideMain(help, *this); },
        });
    help_->Show();
}

// ---- Transfer ----

void MainForm::SetTransferRunning(bool running) {
    transferring_ = running;
    AdrList().SetEnabled(!running);
    McList().SetEnabled(!running);
    Ctl<Button>(L"Btn", kEndButton).SetEnabled(!running);
    ValXferBtn();
}

void MainForm::AdressenTransfer() {
    const int at = McList().ListIndex();
    if (!clients_.Has(at) || transferring_) return;
    const Client client = clients_.At(at);
    const auto adr = AdrList();
    std::vector<Recipient> chosen;
    const int count = recipients_.Count();
    for (int i = 0; i < count; ++i)
        if (adr.Selected(i)) chosen.push_back(recipients_.At(i));

    SetTransferRunning(true);
    const TransferResult result = brevix::AdressenTransfer(client, chosen, keys_);
    SetTransferRunning(false);

    if (closeAfterTransfer_) {
        closeAfterTransfer_ = false;
        keys_.stop = false;
        Unload(vbFormControlMenu);
        return;
    }
    if (result == TransferResult::WindowNotFound) MsgBox(kWindowNotFoundMessage, vbOKOnly, kTitle);
    if (result == TransferResult::ScriptError) MsgBox(kScriptErrorMessage, vbOKOnly, kTitle);
}

}  // namespace brevix
