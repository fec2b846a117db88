#include "msdos-sys-options/shell/MainForm.h"

#include "msdos-sys-options/core/LogoFiles.h"
#include "msdos-sys-options/core/MsdosOptions.h"
#include "msdos-sys-options/core/MsdosSysFile.h"
#include "msdos-sys-options/core/OptionValue.h"
#include "msdos-sys-options/core/SaveFiles.h"
#include "msdos-sys-options/core/StartBatchBox.h"
#include "msdos-sys-options/core/Texts.h"
#include "msdos-sys-options/shell/MainFormLayout.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Runtime.h"
#include "toolbox/core/Cp1252.h"
#include "toolbox/shell/BarProgress.h"
#include "toolbox/shell/DescribedCause.h"
#include "toolbox/shell/Win32FileSystem.h"

#include <cstdlib>

namespace vortel {

using namespace platform;

namespace {

constexpr int kPageCount = 5;
constexpr float kTabPaddingX = 30, kTabPaddingY = 45;  // twips: all five tabs fit in one row

int DelayOption(int field) { return kBootDelay + field; }

std::string Narrow(const std::wstring& text) { return toolbox::ToCp1252(text); }

int BoxIndex(StartBox box) { return box == StartBox::BootGUI ? kBootGUI : kZuzzoBox; }

}  // namespace

Places RealPlaces() {
    const wchar_t* windir = _wgetenv(L"WINDIR");
    return {DriveRoot, windir ? windir : L"", std::make_shared<toolbox::Win32FileSystem>()};
}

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
    Show();
    Refresh();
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
    toolbox::DescribedCause cause;
    MsdosSysAtStart start = OpenMsdosSys(places_, cause);
    msdosSysPath_ = start.path;
    if (start.stoppedSave) MsgBox(start.stoppedSave->text, start.stoppedSave->style, kTitle);
    if (!start.fatal.empty()) {
        FatalExit(start.fatal);
        return false;
    }
    msdosText_ = std::move(start.text);
    return true;
}

void MainForm::ReadCurrentSettings() {
    toolbox::BarProgress gauge(Pbar());
    gauge.Start(kOptionCount - 1);
    const OptionValues values = ReadOptionValues(msdosText_);
    for (int i = 0; i < kOptionCount; ++i) {
        gauge.Set(i);
        ShowValue(i, values[i]);
    }
    Chk(kZuzzoBox).SetValue(StartBatchAtStart(AutoexecContainsZuzzo(places_), Chk(kBootGUI).Value() != 0) ? 1 : 0);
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
    toolbox::DescribedCause cause;
    const auto refusal = SaveFiles(places_, msdosSysPath_, texts, Chk(kZuzzoBox).Value() == 1, cause);
    if (refusal) MsgBox(*refusal, vbCritical, kTitle);
    gauge.Set(0);
    return !refusal;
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
    if (index == kBootGUI || index == kZuzzoBox) {
        const StartBox changed = index == kBootGUI ? StartBox::BootGUI : StartBox::StartBatch;
        if (const auto other = BoxToUntick(changed, value == 1)) Chk(BoxIndex(*other)).SetValue(0);
    }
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
    if (const auto file = FindLogoFile(places_, logoDateiKennung)) {
        RECT r{};
        GetClientRect(Ctl<ImageBox>(L"Logo", zielPos).hwnd(), &r);
        Picture picture = LoadScaledPicture(*file, r.right, r.bottom);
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
