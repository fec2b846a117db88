#include "MainFormLayout.h"

namespace kondra {
namespace {

using platform::ControlLayout;
using platform::Kind;
using platform::MenuLayout;

constexpr int kDesignInterval = 10000;  // ms, until the settings are read

const ControlLayout kControls[] = {
    {.name = L"Timer1", .kind = Kind::Timer, .value = kDesignInterval},
};

const MenuLayout kMenus[] = {
    {L"pum", -1, L"pum", nullptr, platform::MenuStyle::Hidden},
    {L"pumxxx", 1, L"&\u00D6ffnen", L"pum"},
    {L"pumxxx", 2, L"-", L"pum"},
    {L"pumxxx", 3, L"&Optionen", L"pum"},
    {L"pumxxx", 4, L"&Hilfe", L"pum"},
    {L"pumxxx", 5, L"-", L"pum"},
    {L"pumxxx", 6, L"&Beenden", L"pum"},
    {L"pumxxx", 7, L"-", L"pum"},
    {L"pumxxx", 8, L"&Abbrechen", L"pum"},
};

const platform::FormLayout kMainForm{kTitle, 1800, 600, platform::FormStyle::FixedSingle, kControls, kMenus};

}  // namespace

const platform::FormLayout& MainFormLayout() { return kMainForm; }

}  // namespace kondra
