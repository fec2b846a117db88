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
#include "toolbox/core/Blanks.h"
#include "toolbox/shell/About.h"
#include "toolbox/shell/FormGeometry.h"
#include "toolbox/shell/IniFile.h"

namespace brevix {
using namespace platform;
using toolbox::TrimBlanks;

namespace {

std::wstring FolderOrAppPath(std::wstring folder) { return folder.empty() ? toolbox::GetAppPath() : folder; }

}  // namespace

MainForm::MainForm(std::wstring appFolder)
    : Form(MainFormLayout()),
      appFolder_(FolderOrAppPath(std::move(appFolder))),
      adrFile_(files_, appFolder_ + kRecipientFile, appFolder_ + kRecipientBackup),
      mcFile_(files_, appFolder_ + kClientFile, appFolder_ + kClientBackup),
      optionsPath_(appFolder_ + kOptionsFile),
      form4_(RecipientDialogLayout(), *this, [this] { SaveDataInAdrDialog(); }),
      form2_(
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
    for (const ListFile* file : {&adrFile_, &mcFile_})
        if (file->Broken()) ReportUnreadFile(*file);
}

void MainForm::ReportUnreadFile(const ListFile& file) {
    MsgBox(UnreadFileMessage(file.Path(), file.BackupPath(), DescribeFileError(file.Error(), file.Path())), vbCritical,
           kTitle);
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
    if ((mcDirty_ && !SaveMcList()) || (adrDirty_ && !SaveAdrList())) {
        cancel = 1;
        return;
    }
    WriteOptions();
    if (help_ && help_->Loaded()) help_->Unload();
}

// ---- The lists and their files ----

void MainForm::FillAdrList() {
    std::vector<std::wstring> items;
    for (const auto& r : ParseRecipients(adrFile_.Load())) items.push_back(RecipientItem(r));
    AdrList().AddItems(items);
}

void MainForm::FillMcList() {
    std::vector<std::wstring> items;
    for (const auto& c : ParseClients(mcFile_.Load())) items.push_back(ClientItem(c));
    McList().AddItems(items);
}

bool MainForm::SaveAdrList() {
    std::vector<Recipient> records;
    for (const auto& item : AdrList().Items()) records.push_back(RecipientOf(item));
    return adrFile_.Save(FormatRecipients(records)) || EndDespiteFailedSave(adrFile_);
}

bool MainForm::SaveMcList() {
    std::vector<Client> records;
    for (const auto& item : McList().Items()) records.push_back(ClientOf(item));
    return mcFile_.Save(FormatClients(records)) || EndDespiteFailedSave(mcFile_);
}

bool MainForm::EndDespiteFailedSave(const ListFile& file) const {
    return MsgBox(SaveFailedQuestion(file.Path(), DescribeFileError(file.Error(), file.Path())),
                  vbYesNo | vbCritical | vbDefaultButton2, kTitle) == vbYes;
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
    const auto list = AdrList();
    const int at = list.ListIndex();
    if (at >= 0 && at < list.ListCount()) Ctl<Label>(L"AdrDisplay").SetText(L" " + GetListField(list.List(at), 1));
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
    const auto list = recipients ? AdrList() : McList();
    RecordDialog& dialog = recipients ? form4_ : form2_;
    bool& editMode = recipients ? adrEditMode_ : mcEditMode_;
    switch (index) {
    case kInsertEntry:
        dialog.Clear();
        editMode = false;
        dialog.ShowModal(this);
        break;
    case kChangeEntry: {
        const int at = list.ListIndex();
        if (at < 0 || at >= list.ListCount()) break;
        const std::wstring item = list.List(at);
        std::vector<std::wstring> values;
        for (int n = 0; n < (recipients ? 3 : 4); ++n) values.push_back(GetListField(item, n));
        editMode = true;
        dialog.SetValues(values);
        dialog.ShowModal(this);
        break;
    }
    case kDeleteEntry:
        if (recipients) {
            if (MsgBox(kDeleteRecipientsQuestion, vbYesNo | vbQuestion, kTitle) != vbYes) break;
            std::vector<bool> selected;
            for (int i = 0; i < list.ListCount(); ++i) selected.push_back(list.Selected(i));
            for (int i : RemovalOrder(selected)) list.RemoveItem(i);
            adrDirty_ = true;
        } else {
            if (MsgBox(kDeleteClientQuestion, vbYesNo | vbQuestion, kTitle) != vbYes) break;
            if (const int at = list.ListIndex(); at >= 0) list.RemoveItem(at);
            mcDirty_ = true;
        }
        break;
    default: break;
    }
    if (dialog.Loaded()) dialog.Unload();
    editMode = false;
}

void MainForm::SaveDataInAdrDialog() {
    const auto v = form4_.Values();
    const auto list = AdrList();
    if (adrEditMode_) {
        if (const int at = list.ListIndex(); at >= 0 && at < list.ListCount()) list.RemoveItem(at);
    }
    list.AddItem(RecipientItem(
        {TrimBlanks(CleanSingleLine(v[0])), TrimBlanks(CleanSingleLine(v[1])), TrimBlanks(CleanNotes(v[2]))}));
    adrDirty_ = true;
}

void MainForm::SaveDataInMcDialog() {
    const auto v = form2_.Values();
    const auto list = McList();
    if (mcEditMode_) {
        if (const int at = list.ListIndex(); at >= 0) list.RemoveItem(at);
    }
    list.AddItem(ClientItem({TrimBlanks(CleanSingleLine(v[0])), TrimBlanks(CleanSingleLine(v[1])),
                             TrimBlanks(CleanSingleLine(v[2])), TrimBlanks(CleanNotes(v[3]))}));
    mcDirty_ = true;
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
    const auto clients = McList();
    const int at = clients.ListIndex();
    if (at < 0 || transferring_) return;
    const Client client = ClientOf(clients.List(at));
    const auto adr = AdrList();
    std::vector<Recipient> chosen;
    const int count = adr.ListCount();
    for (int i = 0; i < count; ++i)
        if (adr.Selected(i)) chosen.push_back(RecipientOf(adr.List(i)));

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
