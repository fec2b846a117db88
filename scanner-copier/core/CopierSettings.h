#pragma once
// The three option boxes and how their stored values are read.
#include <string>

namespace skovel {

struct OptionSetting {
    const wchar_t* key;
    int fallback;
};

inline constexpr OptionSetting kAskBeforePrint{L"AskBeforePrint", 0};
inline constexpr OptionSetting kShowSpecificSetup{L"ShowSpecificSetup", 1};
inline constexpr OptionSetting kShowSpecificSetupFirstPage{L"ShowSpecificSetupFirstPage", 0};

// A box's value from its stored text: 0 or 1; anything else (absent, not a number, no box
// value) gives the box's default.
int BoxValueFromSetting(const std::wstring& stored, int fallback);
std::wstring SettingFromBoxValue(int value);

}  // namespace skovel
