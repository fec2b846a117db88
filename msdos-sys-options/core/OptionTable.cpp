#include "msdos-sys-options/core/OptionTable.h"

#include <stdexcept>
#include <string_view>

namespace vortel {

const std::array<const char*, kOptionCount> OptionTable = {
    "01,00,01,BootKeys", "00,00,01,BootMenu",     "01,01,08,BootMenuDefault", "00,00,01,Network",
    "01,00,01,BootWarn", "00,00,01,BootFailSafe", "01,00,01,BootGUI",         "00,00,01,BootMulti",
    "01,00,01,BootWin",  "01,00,01,DBLSpace",     "01,00,01,DRVSpace",        "01,00,01,LoadTop",
    "01,00,01,Logo",     "02,00,99,BootDelay",    "30,00,99,BootMenuDelay",   "00,00,02,DoubleBuffer",
};

namespace {

std::string_view Entry(int index) {
    if (index < 0 || index >= kOptionCount) throw std::out_of_range("option index");
    return OptionTable[index];
}

// The two digits in front of the comma at `at`.
int Field(int index, size_t at) {
    const auto text = Entry(index);
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

}  // namespace

int DefVal(int index) { return Field(index, 0); }
int MinVal(int index) { return Field(index, 3); }
int MaxVal(int index) { return Field(index, 6); }
std::string EntryName(int index) { return std::string(Entry(index).substr(9)); }

}  // namespace vortel
