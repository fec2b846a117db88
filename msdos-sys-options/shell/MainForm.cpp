#include "msdos-sys-options/shell/MainForm.h"

#include "msdos-sys-options/core/MsdosOptions.h"
#include "msdos-sys-options/core/OptionValue.h"
#include "msdos-sys-options/core/Texts.h"
#include "msdos-sys-options/core/ZuzzoBatch.h"
#include "msdos-sys-options/shell/MainFormLayout.h"
#include "msdos-sys-options/shell/SystemFiles.h"
#include "platform/files/FileError.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Runtime.h"
#include "toolbox/core/Cp1252.h"
#include "toolbox/core/SaveTogether.h"
#include "toolbox/core/TextCase.h"
#include "toolbox/shell/BarProgress.h"

namespace vortel {

using namespace platform;

namespace {

constexpr int kPageCount = 5;
constexpr float kTabPaddingX = 30, kTabPaddingY = 45;  // twips: all five tabs fit in one row

constexpr const wchar_t* kMsdosSysOnC = L"C:\\msdos.sys";
const std::wstring kZuzzoPath = std::wstring(L"C:\\") + L"WINZuzzo.BAT";
const std::wstring kAutoexecPath = std::wstring(L"C:\\") + L"autoexec.bat";

int DelayOption(int field) { return kBootDelay + field; }

std::string Narrow(const std::wstring& text) { return toolbox::ToCp1252(text); }

}  // namespace

MainForm::MainForm(Places places) : Form(MainFormLayout()), places_(std::move(places)) {
    On(L"TabStrip1", Event::Click, &MainForm::TabStrip1_Click);
    On(L"Chk", Event::Click, &MainForm::Chk_Click);
    On(L"Chk", Event::GotFocus, &MainForm::Chk_GotFocus);
    On(L"Option1", Event::GotFocus, &MainForm::Option1_GotFocus);
    On(L"StartArtListe", Event::GotFocus, &MainForm::StartArtListe_GotFocus);
    On(L"Text1", Event::GotFocus, &MainForm::Text1_GotFocus);
    On(L"Text1", Event::KeyPress, &MainForm::Text1_KeyPress);
    On(L"Text1", Event::Change, &MainForm::Text1_Change);
    On(L"Text1", Event::LostFocus, &MainForm::Text1_LostFocus);
    On(L"Command1", Event::Click, &MainForm::Command1_Click);
}

HBITMAP MainForm::LogoPicture(int index) const { return shown_.at(static_cast<size_t>(index)); }

void MainForm::Form_Load() {
    const auto strip = Ctl<TabStrip>(L"TabStrip1");
    strip.SetTabPadding(kTabPaddingX, kTabPaddingY);
    for (int tab = 1; tab <= kPageCount; ++tab) strip.SetTabToolTip(tab, kTabTips[tab - 1]);
    // The pages above the tab strip, in their order.
    for (int i = kPageCount - 1; i >= 0; --i) Ctl<PictureBox>(L"Picture1", i).ZOrderTop();
    pageLeft_ = Ctl<PictureBox>(L"Picture1", 0).Left();
    ShowPage(0);
    RECT r{};
    GetClientRect(Ctl<ImageBox>(L"Logo", 0).hwnd(), &r);
    pictures_[3] = StandInPicture(StandIn::StartLogo, r.right, r.bottom);
    pictures_[4] = StandInPicture(StandIn::EndLogo, r.right, r.bottom);
    ShowLogo(3, pictures_[3].get());
    ShowLogo(4, pictures_[4].get());
    // Visible while MSDOS.SYS is read.
    ShowWindow(hwnd(), SW_SHOW);
    UpdateWindow(hwnd());
    if (InitVars()) ReadCurrentSettings();
}

// ---- start, reading and writing ----

bool MainForm::InitVars() {
    if (!FindLocationOfMSDOSSYS()) return false;
    for (const wchar_t* entry : kStartArten) StartArtListe().AddItem(entry);
    StartArtListe().SetListIndex(0);
    return true;
}

bool MainForm::FindLocationOfMSDOSSYS() {
    msdosSysPath_ = kMsdosSysOnC;
    if (!FileExists(File(msdosSysPath_), true)) {
        FatalExit(kMissingOnDriveC);
        return false;
    }
    auto text = ReadFileBytes(File(msdosSysPath_));
    SetAttributes(File(msdosSysPath_), kSystemFileAttributes);
    if (const char host = text ? HostWinBootDrive(*text) : 0) {
        const wchar_t letter = toolbox::UpperChar(toolbox::FromCp1252(std::string(1, host))[0]);
        msdosSysPath_[0] = letter;
        if (!FileExists(File(msdosSysPath_), true)) {
            FatalExit(MissingOnHostDrive(letter));
            return false;
        }
        text = ReadFileBytes(File(msdosSysPath_));
        SetAttributes(File(msdosSysPath_), kSystemFileAttributes);
    }
    if (MendStoppedSave()) text = ReadFileBytes(File(msdosSysPath_));
    if (!text) {
        FatalExit(Unreadable(msdosSysPath_));
        return false;
    }
    // A DOS kernel of that name must never be rewritten as text.
    if (!IsTextFile(*text)) {
        FatalExit(NoTextFile(msdosSysPath_));
        return false;
    }
    msdosText_ = std::move(*text);
    return true;
}

// A save stopped between its replacements left MSDOS.SYS and the start files disagreeing: they are
// brought level before they are read, and the user is told. True when a file may have changed.
bool MainForm::MendStoppedSave() {
    const toolbox::MendResult mended = toolbox::MendStoppedSave(*places_.files, File(msdosSysPath_));
    switch (mended.outcome) {
    case toolbox::Mended::Nothing: return false;
    case toolbox::Mended::Finished: MsgBox(kStoppedSaveFinished, vbInformation, kTitle); break;
    case toolbox::Mended::PutBack: MsgBox(kStoppedSavePutBack, vbInformation, kTitle); break;
    case toolbox::Mended::Failed:
        MsgBox(StoppedSaveNotMended(Logical(mended.failedFile), DescribeFileError(mended.error, mended.failedFile)),
               vbCritical, kTitle);
        break;
    }
    return true;
}

// A path on one of the program's drives as the user knows it ("C:\...").
std::wstring MainForm::Logical(const std::wstring& physical) const {
    for (const wchar_t drive : {msdosSysPath_[0], L'C'}) {
        const std::wstring root = places_.driveRoot(drive);
        if (!root.empty() && physical.size() >= root.size() &&
            toolbox::FoldCase(physical.substr(0, root.size())) == toolbox::FoldCase(root))
            return std::wstring(1, drive) + L":\\" + physical.substr(root.size());
    }
    return physical;
}

void MainForm::ReadCurrentSettings() {
    toolbox::BarProgress gauge(Pbar());
    gauge.Start(kOptionCount - 1);
    const OptionValues values = ReadOptionValues(msdosText_);
    for (int i = 0; i < kOptionCount; ++i) {
        gauge.Set(i);
        ShowValue(i, values[i]);
    }
    const auto autoexec = FileExists(File(kAutoexecPath), false) ? ReadFileBytes(File(kAutoexecPath)) : std::nullopt;
    const bool planted = autoexec && AutoexecContainsZuzzo(*autoexec);
    Chk(kZuzzoBox).SetValue(planted && Chk(kBootGUI).Value() == 0 ? 1 : 0);
    gauge.Set(0);
}

void MainForm::ShowValue(int index, int value) {
    switch (index) {
    case kBootMenuDefault: StartArtListe().SetListIndex(value - 1); break;
    case kBootDelay:
    case kBootMenuDelay: Text1(index - kBootDelay).SetText(std::to_wstring(value)); break;
    case kDoubleBuffer: Ctl<OptionButton>(L"Option1", value).SetValue(true); break;
    default: Chk(index).SetValue(value); break;
    }
}

std::string MainForm::ValueText(int index) const {
    switch (index) {
    case kBootMenuDefault: return std::to_string(StartArtListe().ListIndex() + 1);
    case kBootDelay:
    case kBootMenuDelay: return Narrow(Text1(index - kBootDelay).Text());
    case kDoubleBuffer:
        for (int i = 0; i <= MaxVal(kDoubleBuffer); ++i)
            if (Ctl<OptionButton>(L"Option1", i).Value()) return std::to_string(i);
        return "0";
    default: return Chk(index).Value() ? "1" : "0";
    }
}

bool MainForm::WriteCurrentSettings() {
    toolbox::BarProgress gauge(Pbar());
    gauge.Start(kOptionCount - 1);
    OptionTexts texts;
    for (int i = 0; i < kOptionCount; ++i) {
        gauge.Set(i);
        texts[i] = ValueText(i);
    }
    // The file as it is now, every key set in memory, then written in one piece.
    const auto current = ReadFileBytes(File(msdosSysPath_));
    bool saved = false;
    if (!current || !IsTextFile(*current))
        MsgBox(SaveFailed(msdosSysPath_), vbCritical, kTitle);
    else
        saved = SaveFiles(WriteOptionTexts(*current, texts), Chk(kZuzzoBox).Value() == 1);
    gauge.Set(0);
    return saved;
}

// MSDOS.SYS, the start batch and the start file change together or not at all: a machine told
// to start at the prompt with nothing there to call Windows is worse off than with the old files.
bool MainForm::SaveFiles(const std::string& msdosText, bool zuzzo) {
    std::vector<std::wstring> paths{msdosSysPath_};
    std::vector<toolbox::FileChange> changes{{File(msdosSysPath_), msdosText, kSystemFileAttributes}};
    auto change = [&](const std::wstring& path, std::optional<std::string> bytes, DWORD attributes) {
        paths.push_back(path);
        changes.push_back({File(path), std::move(bytes), attributes});
    };
    if (zuzzo)
        change(kZuzzoPath, ZuzzoBatchText(), 0);
    else if (FileExists(File(kZuzzoPath), false))
        change(kZuzzoPath, std::nullopt, 0);
    // A start file keeps its attributes; a hidden one is rewritten too.
    const std::wstring autoexec = File(kAutoexecPath);
    const DWORD attributes = GetFileAttributesW(autoexec.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
    const auto old = exists ? ReadFileBytes(autoexec) : std::optional<std::string>("");
    if (!old) {
        MsgBox(SaveFailed(kAutoexecPath), vbCritical, kTitle);
        return false;
    }
    change(kAutoexecPath, PlantZuzzoIntoAutoexec(*old, zuzzo), exists ? attributes : 0);
    const toolbox::SaveTogetherResult result = toolbox::SaveTogether(*places_.files, changes);
    if (result.Saved()) return true;
    if (result.planFailed) {
        const std::wstring plan = toolbox::SavePlanPathFor(msdosSysPath_);
        MsgBox(result.error == toolbox::kErrorFileExists
                   ? PlanNameTaken(plan)
                   : PlanNotWritten(plan, DescribeFileError(result.error, File(plan))),
               vbCritical, kTitle);
        return false;
    }
    std::vector<std::wstring> changed;
    for (size_t i : result.notPutBack) changed.push_back(paths[i]);
    MsgBox(changed.empty() ? SaveFailed(paths[*result.failed]) : PartlySaved(paths[*result.failed], changed),
           vbCritical, kTitle);
    return false;
}

void MainForm::SetAllValuesToDefault() {
    Chk(kZuzzoBox).SetValue(0);
    for (int i = 0; i < kOptionCount; ++i) ShowValue(i, DefVal(i));
}

void MainForm::FatalExit(const std::wstring& message) {
    Beep();
    MsgBox(FatalText(message), vbCritical | vbOKOnly, kTitle);
    EndProgram();
}

void MainForm::EndProgram() {
    ended_ = true;
    Unload();
}

// ---- tabs and focus ----

void MainForm::TabStrip1_Click() { ShowPage(Ctl<TabStrip>(L"TabStrip1").SelectedTab() - 1); }

// The pages lie in the order of their controls, so the Tab key walks through all five in turn:
// the page shown sits in its place, the others wait outside the window, out of sight, but
// still reached by the Tab key.
void MainForm::ShowPage(int page) {
    for (int i = 0; i < kPageCount; ++i) {
        const PictureBox p = Ctl<PictureBox>(L"Picture1", i);
        p.Move(i == page ? pageLeft_ : -2 * p.Width(), p.Top());
    }
}

void MainForm::ShowTab(int tab) {
    auto strip = Ctl<TabStrip>(L"TabStrip1");
    if (strip.SelectedTab() != tab) strip.SetSelectedTab(tab);
}

void MainForm::Chk_GotFocus(int index) {
    switch (index) {
    case kBootKeys: ShowTab(1); break;
    case kBootFailSafe:
    case kZuzzoBox: ShowTab(2); break;
    case kDBLSpace:
    case kLoadTop: ShowTab(4); break;
    case kLogo: ShowTab(5); break;
    default: break;
    }
}

void MainForm::Option1_GotFocus(int) { ShowTab(3); }
void MainForm::StartArtListe_GotFocus() { ShowTab(1); }

// ---- check boxes and logos ----

void MainForm::Chk_Click(int index) {
    const int value = Chk(index).Value();
    if (index == kBootGUI && value == 1) Chk(kZuzzoBox).SetValue(0);
    if (index == kZuzzoBox && value == 1) Chk(kBootGUI).SetValue(0);
    if (index == kLogo) {
        if (value == 1) {
            LoadLogo(L"", 0, 3);
            LoadLogo(L"w", 1, 4);
            LoadLogo(L"s", 2, 4);
        } else {
            for (int i = 0; i <= 2; ++i) ShowLogo(i, nullptr);
        }
    }
}

void MainForm::LoadLogo(const std::wstring& logoDateiKennung, int zielPos, int ersatzLogo) {
    const std::wstring& windows = places_.windowsFolder;
    const std::wstring folder = logoDateiKennung.empty() ? windows.substr(0, 2) : windows;
    const std::wstring file = File(folder + L"\\logo" + logoDateiKennung + L".sys");
    if (!file.empty() && FileExists(file, false)) {
        RECT r{};
        GetClientRect(Ctl<ImageBox>(L"Logo", zielPos).hwnd(), &r);
        Picture picture = LoadScaledPicture(file, r.right, r.bottom);
        if (!picture) return;  // no readable picture: the preview keeps what it showed
        pictures_[zielPos] = std::move(picture);
        ShowLogo(zielPos, pictures_[zielPos].get());
    } else {
        ShowLogo(zielPos, shown_[ersatzLogo]);
    }
}

void MainForm::ShowLogo(int index, HBITMAP picture) {
    shown_[index] = picture;
    Ctl<ImageBox>(L"Logo", index).SetBitmap(picture);
}

// ---- delay fields ----

void MainForm::Text1_GotFocus(int index) { Text1(index).SetSel(0, static_cast<int>(Text1(index).Text().size())); }

void MainForm::Text1_KeyPress(int, int& keyAscii) {
    if (keyAscii >= '0' && keyAscii <= '9') return;
    Beep();
    keyAscii = 0;
}

// Pasted text keeps its digits only.
void MainForm::Text1_Change(int index) {
    const std::wstring text = Text1(index).Text();
    const std::string digits = DigitsOnly(Narrow(text));
    if (digits.size() != text.size()) Text1(index).SetText(std::wstring(digits.begin(), digits.end()));
}

void MainForm::Text1_LostFocus(int index) {
    if (DelayTextInRange(DelayOption(index), Narrow(Text1(index).Text()))) return;
    Text1(index).SetText(std::to_wstring(DefVal(DelayOption(index))));
    Beep();
    // Taken back once the focus has moved on, not while it is leaving.
    RunAfterLoad([this, index] { Text1(index).SetFocus(); });
}

// ---- buttons ----

void MainForm::Command1_Click(int index) {
    switch (index) {
    case kOk:
        if (WriteCurrentSettings()) EndProgram();
        break;
    case kDefaults: SetAllValuesToDefault(); break;
    case kCancel: EndProgram(); break;
    default: break;
    }
}

}  // namespace vortel
