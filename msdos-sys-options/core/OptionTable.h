#pragma once
// The sixteen boot options of the [Options] section: each table text holds the default, the
// minimum and the maximum as two-digit numbers followed by commas, then the key name.
#include <array>
#include <string>

namespace vortel {

inline constexpr int kOptionCount = 16;

// Indexes with a control or a rule of their own.
enum OptionIndex : int {
    kBootKeys = 0,
    kBootMenu = 1,
    kBootMenuDefault = 2,
    kNetwork = 3,
    kBootWarn = 4,
    kBootFailSafe = 5,  // shown, read, never written
    kBootGUI = 6,
    kBootMulti = 7,
    kBootWin = 8,
    kDBLSpace = 9,
    kDRVSpace = 10,
    kLoadTop = 11,
    kLogo = 12,
    kBootDelay = 13,
    kBootMenuDelay = 14,
    kDoubleBuffer = 15,
};

extern const std::array<const char*, kOptionCount> OptionTable;

// Any index outside 0..15 throws std::out_of_range.
int DefVal(int index);
int MinVal(int index);
int MaxVal(int index);
std::string EntryName(int index);

}  // namespace vortel
