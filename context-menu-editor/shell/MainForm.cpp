#include "context-menu-editor/shell/MainForm.h"

#include "context-menu-editor/core/InfScript.h"
#include "context-menu-editor/core/ShortName.h"
#include "context-menu-editor/core/Texts.h"
#include "context-menu-editor/shell/MainFormLayout.h"
#include "context-menu-editor/shell/RegistryTypeKeys.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/files/FileError.h"
#include "platform/files/SafeFile.h"
#include "platform/forms/MsgBox.h"
#include "toolbox/core/Blanks.h"
#include "toolbox/shell/About.h"
#include "toolbox/shell/FormGeometry.h"
#include "toolbox/shell/LocalTime.h"

namespace ruvon {

using namespace platform;

namespace {

// The help box wraps its lines this far inside its right edge: 1.28 scroll-bar widths.
constexpr float kScrollBarsBesideText = 1.28f;
// A type-list item: key name, default value twice and the separator's 201 characters.
constexpr int kTypeItemChars = 256;

// The export's view of the window, the file system and the clock.
class WindowExportSurface : public ExportSurface {
public:
    explicit WindowExportSurface(Form& form) : form_(form) {}

    int MsgBox(const std::wstring& prompt, int style) override { return platform::MsgBox(prompt, style, kTitle); }
    void ShowCommand(const std::wstring& command) override { form_.Ctl<TextBox>(L"KmBefehl").SetText(command); }

    std::optional<std::wstring> ChooseInfFile() override {
        return ShowSave({kSaveInfTitle, L"c:\\", kSaveInfName, cdlOFNOverwritePrompt | cdlOFNHideReadOnly},
                        form_.hwnd());
    }

    NameProbe ProbeName(const std::wstring& path) override {
        // The file system gives a short form only for a file that exists: a new file is
        // created for the question and removed again; an existing one is left untouched.
        HANDLE created =
            CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        const DWORD error = GetLastError();
        NameProbe probe;
        probe.creatable = created != INVALID_HANDLE_VALUE || error == ERROR_FILE_EXISTS;
        if (!probe.creatable) Failed(error, path);
        if (created != INVALID_HANDLE_VALUE) CloseHandle(created);
        wchar_t shortPath[kShortPathBuffer] = {};
        const DWORD length = GetShortPathNameW(path.c_str(), shortPath, kShortPathBuffer);
        if (length > 0 && length < kShortPathBuffer) probe.shortPath = shortPath;
        WIN32_FIND_DATAW found;
        HANDLE find = FindFirstFileW(path.c_str(), &found);
        if (find != INVALID_HANDLE_VALUE) {
            probe.listedName = found.cFileName;
            FindClose(find);
        }
        if (created != INVALID_HANDLE_VALUE) DeleteFileW(path.c_str());
        return probe;
    }

    bool HasCompanion() override { return GetFileAttributesW(CompanionSource().c_str()) != INVALID_FILE_ATTRIBUTES; }
    bool CopyCompanion(const std::wstring& targetFolder) override {
        const std::wstring target = targetFolder + kCompanionName;
        // The program folder itself already holds it.
        wchar_t a[MAX_PATH], b[MAX_PATH];
        if (GetShortPathNameW(CompanionSource().c_str(), a, MAX_PATH) &&
            GetShortPathNameW(target.c_str(), b, MAX_PATH) && lstrcmpiW(a, b) == 0)
            return true;
        return CopyFileW(CompanionSource().c_str(), target.c_str(), FALSE) != 0 || Failed(GetLastError(), target);
    }
    bool WriteFile(const std::wstring& path, const std::string& bytes) override {
        return platform::WriteFileSafely(path, bytes) || Failed(GetLastError(), path);
    }
    std::wstring FailureCause() override { return DescribeFileError(error_, failedPath_); }
    LocalTime Now() override {
        const toolbox::FileTime t = toolbox::LocalTimeNow();
        return {t.year, t.month, t.day, t.hour, t.minute, t.second};
    }

private:
    static std::wstring CompanionSource() { return toolbox::GetAppPath() + kCompanionName; }
    // Notes why a call failed on the file; false.
    bool Failed(DWORD error, const std::wstring& path) {
        error_ = error;
        failedPath_ = path;
        return false;
    }
    Form& form_;
    DWORD error_ = 0;
    std::wstring failedPath_;
};

}  // namespace

MainForm::MainForm() : Form(MainFormLayout()) {
    On(L"Btn", Event::Click, &MainForm::Btn_Click);
    On(L"Option1", Event::Click, &MainForm::Option1_Click);
    On(L"KmEintrag", Event::Change, &MainForm::KmEintrag_Change);
    On(L"KmBefehl", Event::Change, &MainForm::KmBefehl_Change);
    On(L"KmEintrag", Event::GotFocus, &MainForm::KmEintrag_GotFocus);
    On(L"KmBefehl", Event::GotFocus, &MainForm::KmBefehl_GotFocus);
    On(L"Option1", Event::GotFocus, &MainForm::Option1_GotFocus);
    On(L"TypeList", Event::GotFocus, &MainForm::TypeList_GotFocus);
    On(L"Btn", Event::GotFocus, &MainForm::Btn_GotFocus);
}

void MainForm::Form_Load() { InitVars(); }

void MainForm::InitVars() {
    Option1(kOptDrives).SetValue(true);
    Option1_Click(kOptDrives);
    SetCaption(kTitle);
    FillTypeList();
    const RichTextBox help = Ctl<RichTextBox>(L"RichTextBox1");
    const float margin =
        help.Width() - kScrollBarsBesideText * toolbox::PixelsToTwipsX(*this, GetSystemMetrics(SM_CXVSCROLL));
    help.SetRightMargin(margin);
    // The entry field has the focus when the window shows.
    LoadHelpText(kTopicEntry);
    KmEintrag().SetFocus();
}

void MainForm::FillTypeList() {
    const ComboBox list = TypeList();
    list.Clear();
    RegistryTypeKeys keys;
    const std::vector<std::wstring> items = CollectTypeItems(keys);
    list.SetRedraw(false);
    list.ReserveItems(static_cast<int>(items.size()), kTypeItemChars);
    for (const std::wstring& item : items) list.AddItem(item);
    list.SetRedraw(true);
    if (list.ListCount() > 0) list.SetListIndex(0);
}

void MainForm::ChkConditions() {
    Btn(kBtnSave).SetEnabled(!toolbox::TrimBlanks(KmEintrag().Text()).empty() &&
                             !toolbox::TrimBlanks(KmBefehl().Text()).empty());
}

void MainForm::LoadHelpText(int topic) {
    helpTopic_ = topic;
    Ctl<RichTextBox>(L"RichTextBox1").SetTextRTF(HelpTopicRtf(topic));
}

void MainForm::Option1_Click(int /*index*/) {
    const bool files = Option1(kOptFiles).Value();
    TypeList().SetEnabled(files);
    Btn(kBtnRefresh).SetEnabled(files);
}

void MainForm::Btn_Click(int index) {
    switch (index) {
    case kBtnEnde: Unload(); break;
    case kBtnSave: ExportScript(); break;
    case kBtnInfo: toolbox::ShowAboutBox({kTitle, kAboutText, kAboutYears}); break;
    case kBtnRefresh:
        Btn(kBtnRefresh).SetEnabled(false);
        FillTypeList();
        Btn(kBtnRefresh).SetEnabled(true);
        Btn(kBtnRefresh).SetFocus();
        break;
    default: break;
    }
}

void MainForm::Btn_GotFocus(int index) {
    switch (index) {
    case kBtnEnde: LoadHelpText(kTopicEnd); break;
    case kBtnSave: LoadHelpText(kTopicSave); break;
    case kBtnInfo: LoadHelpText(kTopicInfo); break;
    case kBtnRefresh: LoadHelpText(kTopicObject); break;
    default: break;
    }
}

ExportOutcome MainForm::ExportScript() {
    ExportInput input;
    input.entryText = KmEintrag().Text();
    input.command = KmBefehl().Text();
    input.choice = Option1(kOptDrives).Value()  ? ObjectChoice::Drives
                   : Option1(kOptFiles).Value() ? ObjectChoice::FileType
                                                : ObjectChoice::Folders;
    const int chosen = TypeList().ListIndex();
    if (chosen >= 0) input.typeItem = TypeList().List(chosen);
    WindowExportSurface surface(*this);
    return ruvon::ExportScript(input, surface);
}

}  // namespace ruvon
