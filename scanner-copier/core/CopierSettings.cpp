#include "scanner-copier/core/CopierSettings.h"

namespace skovel {

int BoxValueFromSetting(const std::wstring& stored, int fallback) {
    // Blanks around the number are allowed, as the runtime's conversion allows them.
    const auto first = stored.find_first_not_of(L' ');
    const auto last = stored.find_last_not_of(L' ');
    const std::wstring number = first == std::wstring::npos ? L"" : stored.substr(first, last - first + 1);
    if (number == L"0") return 0;
    if (number == L"1") return 1;
    return fallback;
}

std::wstring SettingFromBoxValue(int value) { return std::to_wstring(value); }

}  // namespace skovel
