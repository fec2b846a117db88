#include "MainFormLayout.h"

namespace kondra {
namespace {

using platform::ControlSpec;
using platform::Kind;
using platform::MenuSpec;

constexpr int kDesignInterval = 10000;  // ms, until the settings are read

const ControlSpec kControls[] = {
    {.name = L"Timer1", .kind = Kind::Timer, .value = kDesignInterval},
};

const MenuSpec kMenus[] = {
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

const platform::FormSpec kMainForm{kTitle, 1800, 600, platform::FormStyle::FixedSingle, kControls, kMenus};

}  // namespace

const platform::FormSpec& MainFormSpec() { return kMainForm; }

}  // namespace kondra
