#include "free-space-monitor/shell/OptionsFormLayout.h"

namespace kondra {
namespace {

using platform::ControlLayout;
using platform::Kind;
namespace Style = platform::Style;

// The pages lie over the tab strip's client area; each frame gives its page its size.
constexpr int kPageLeft = 240, kPageTop = 540, kPageWidth = 5040, kPageHeight = 2400;
constexpr int kTextWidth = 3720, kPictureLeft = 4200, kPictureTop = 300, kPictureSize = 480;
constexpr int kButtonTop = 3180, kButtonWidth = 1200, kButtonHeight = 372;

// Page i: its picture box, the frame that sizes it and the page's small picture.
constexpr ControlLayout PageLayer(int i) {
    return {.name = L"Layer",
            .kind = Kind::PictureBox,
            .index = i,
            .left = kPageLeft,
            .top = kPageTop,
            .width = kPageWidth,
            .height = kPageHeight,
            .style = Style::NoBorder};
}
constexpr ControlLayout PageFrame(int i) {
    return {.name = L"Frame1",
            .kind = Kind::Frame,
            .index = i,
            .width = kPageWidth,
            .height = kPageHeight,
            .container = L"Layer",
            .containerIndex = i};
}
constexpr ControlLayout PagePicture(int i) {
    return {.name = L"Picture1",
            .kind = Kind::Image,
            .index = i,
            .left = kPictureLeft,
            .top = kPictureTop,
            .width = kPictureSize,
            .height = kPictureSize,
            .container = L"Frame1",
            .containerIndex = i};
}

// clang-format off
const ControlLayout kControls[] = {
    {.name = L"TabStrip1", .kind = Kind::TabStrip, .caption = L"Laufwerke|Testinterval|Alarm|Autostart",
     .left = 120, .top = 120, .width = 5280, .height = 2940},
    PageLayer(kPageDrives), PageFrame(kPageDrives), PagePicture(kPageDrives),
    {.name = L"Label2", .kind = Kind::Label, .index = kPageDrives,
     .caption = L"Welche Laufwerke sollen \u00FCberwacht werden? Mehrfachnennungen sind m\u00F6glich.",
     .left = 120, .top = 240, .width = kTextWidth, .height = 420,
     .container = L"Frame1", .containerIndex = kPageDrives},
    {.name = L"List1", .kind = Kind::ListBox, .left = 120, .top = 780, .width = kTextWidth, .height = 1440,
     .style = Style::MultiSelect | Style::VScroll, .container = L"Frame1", .containerIndex = kPageDrives},
    PageLayer(kPageInterval), PageFrame(kPageInterval), PagePicture(kPageInterval),
    {.name = L"Label2", .kind = Kind::Label, .index = kPageInterval,
     .caption = L"In welchen Zeitabst\u00E4nden sollen die Datentr\u00E4ger \u00FCberpr\u00FCft werden?",
     .left = 120, .top = 240, .width = kTextWidth, .height = 420,
     .container = L"Frame1", .containerIndex = kPageInterval},
    {.name = L"TimerIntervalSlider", .kind = Kind::Slider, .left = 120, .top = 900, .width = kTextWidth,
     .height = 450, .container = L"Frame1", .containerIndex = kPageInterval, .value = 60},
    {.name = L"Label1", .kind = Kind::Label, .index = kIntervalLabel, .left = 120, .top = 1500, .width = 2400,
     .height = 255, .container = L"Frame1", .containerIndex = kPageInterval},
    PageLayer(kPageAlarm), PageFrame(kPageAlarm), PagePicture(kPageAlarm),
    {.name = L"Label2", .kind = Kind::Label, .index = kPageAlarm,
     .caption = L"Ab wieviel MByte Rest-Speicher soll ein Alarm ausgel\u00F6st werden?",
     .left = 120, .top = 240, .width = kTextWidth, .height = 420, .container = L"Frame1", .containerIndex = kPageAlarm},
    {.name = L"MemLimitSlider", .kind = Kind::Slider, .left = 120, .top = 780, .width = kTextWidth,
     .height = 450, .container = L"Frame1", .containerIndex = kPageAlarm, .value = 50},
    {.name = L"Label1", .kind = Kind::Label, .index = kLimitLabel, .left = 120, .top = 1320, .width = 2400,
     .height = 255, .container = L"Frame1", .containerIndex = kPageAlarm},
    {.name = L"Check1", .kind = Kind::CheckBox, .index = kSoundCheck, .caption = L"&Mit akustischer Warnung",
     .left = 120, .top = 1800, .width = kTextWidth, .height = 300,
     .container = L"Frame1", .containerIndex = kPageAlarm},
    PageLayer(kPageAutostart), PageFrame(kPageAutostart), PagePicture(kPageAutostart),
    {.name = L"Check1", .kind = Kind::CheckBox, .index = kAutostartCheck,
     .caption = L"&Quobin97 automatisch beim Systemstart laden",
     .left = 120, .top = 360, .width = kTextWidth, .height = 300,
     .container = L"Frame1", .containerIndex = kPageAutostart},
    {.name = L"Btn", .kind = Kind::Button, .index = kOk, .caption = L"&OK", .left = 1560, .top = kButtonTop,
     .width = kButtonWidth, .height = kButtonHeight, .style = Style::Default},
    {.name = L"Btn", .kind = Kind::Button, .index = kCancel, .caption = L"&Abbrechen", .left = 2880, .top = kButtonTop,
     .width = kButtonWidth, .height = kButtonHeight, .style = Style::Cancel},
    {.name = L"Btn", .kind = Kind::Button, .index = kHelp, .caption = L"&Hilfe", .left = 4200, .top = kButtonTop,
     .width = kButtonWidth, .height = kButtonHeight},
};
// clang-format on

const platform::FormLayout kOptionsForm{.caption = L"Optionen",
                                        .width = 5520,
                                        .height = 3690,
                                        .style = platform::FormStyle::FixedDialog | platform::FormStyle::CenterScreen,
                                        .controls = kControls};

}  // namespace

const platform::FormLayout& OptionsFormLayout() { return kOptionsForm; }

}  // namespace kondra
