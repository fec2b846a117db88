// The options page and the switching between the pages.
#include "phone-book/shell/MainForm.h"

#include "phone-book/core/Texts.h"
#include "toolbox/core/Blanks.h"

#include <cmath>

namespace wendal {
using namespace platform;

namespace {
constexpr std::size_t kPreviewLines = 9;
}  // namespace

// ---- Pages and options ----

void MainForm::TabStrip1_Click() {
    const int s = Ctl<TabStrip>(L"TabStrip1").SelectedTab();
    if (s == kOptionsPage && picActiv_ != kOptionsPage) {
        LoadOptionControls();
        Status(kStatusOptions);
    } else if (picActiv_ == kOptionsPage && s != kOptionsPage) {
        SaveOptionControls();
        StatusListe();
    }
    picActiv_ = s;
    Ctl<PictureBox>(L"Picture1", s).ZOrderTop();
}

void MainForm::ShowOptionsTab() { Ctl<TabStrip>(L"TabStrip1").SetSelectedTab(kOptionsPage); }

void MainForm::LoadOptionControls() {
    const Settings& s = book_.settings;
    Ctl<TextBox>(L"Text4").SetText(ModemResponse());
    Ctl<TextBox>(L"Text1", kOutsideLinePrefixBox).SetText(s.outsideLinePrefix);
    Ctl<TextBox>(L"Text1", kInternationalPrefixBox).SetText(s.internationalPrefix);
    Ctl<TextBox>(L"Text1", kOwnCountryCodeBox).SetText(s.ownCountryCode);
    // A value outside the choices (only an edited file holds one) selects no button.
    for (int i = 1; i <= kPortChoices; ++i) Ctl<OptionButton>(L"Opt", i).SetValue(s.comPort == i);
    for (int i = 0; i < kDialModeChoices; ++i) Ctl<OptionButton>(L"WOpt", i).SetValue(s.dialMode == i);
    Ctl<CheckBox>(L"UebergabeChk").SetValue(s.forwardAfterDial != 0 ? 1 : 0);
    for (int i = 1; i <= kListCount; ++i) Ctl<TextBox>(L"Text2", i).SetText(book_.cardNames[i - 1]);
    Ctl<TextBox>(L"Text3").SetText(s.extraModemCommands);
    Ctl<TextBox>(L"Text5").SetText(s.forwardNumber);

    const int points = static_cast<int>(std::nearbyint(book_.listFontSize));
    Ctl<Slider>(L"Slider1").SetValue(points);
    const auto preview = Ctl<ListBox>(L"List1");
    preview.SetFont(kListFontName, points);
    preview.Clear();
    const PhoneList& list1 = book_.lists[0];
    for (std::size_t i = 1; i <= kPreviewLines; ++i)
        preview.AddItem(i <= list1.size() ? ItemText(list1[i - 1]) : kSampleEntryBefore + std::to_wstring(i));
}

void MainForm::SaveOptionControls() {
    Settings& s = book_.settings;
    s.outsideLinePrefix = toolbox::TrimBlanks(Ctl<TextBox>(L"Text1", kOutsideLinePrefixBox).Text());
    s.internationalPrefix = toolbox::TrimBlanks(Ctl<TextBox>(L"Text1", kInternationalPrefixBox).Text());
    s.ownCountryCode = toolbox::TrimBlanks(Ctl<TextBox>(L"Text1", kOwnCountryCodeBox).Text());
    s.extraModemCommands = Ctl<TextBox>(L"Text3").Text();
    s.forwardNumber = Ctl<TextBox>(L"Text5").Text();
    s.forwardAfterDial = Ctl<CheckBox>(L"UebergabeChk").Value() == 1 ? 1 : 0;
    for (int i = 1; i <= kPortChoices; ++i)
        if (Ctl<OptionButton>(L"Opt", i).Value()) {
            s.comPort = static_cast<int16_t>(i);
            break;
        }
    for (int i = 0; i < kDialModeChoices; ++i)
        if (Ctl<OptionButton>(L"WOpt", i).Value()) {
            s.dialMode = static_cast<int16_t>(i);
            break;
        }
    auto tabs = Ctl<TabStrip>(L"TabStrip1");
    for (int i = 1; i <= kListCount; ++i) {
        book_.cardNames[i - 1] = Ctl<TextBox>(L"Text2", i).Text();
        tabs.SetTabCaption(i, book_.cardNames[i - 1]);
    }
    SetListFontSize(Ctl<Slider>(L"Slider1").Value());
    SaveDataFile();
}

void MainForm::Slider1_Scroll() { Ctl<ListBox>(L"List1").SetFont(kListFontName, Ctl<Slider>(L"Slider1").Value()); }

void MainForm::Text4_KeyPress(int& keyAscii) { keyAscii = 0; }

void MainForm::Status(const std::wstring& text) { Ctl<StatusBar>(L"StatusBar1").SetText(text); }

void MainForm::StatusListe() { Status(kStatusListe); }

}  // namespace wendal
