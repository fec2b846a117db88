#pragma once
// Everything the phone-book file keeps: the settings, the lists' font size, the card names
// and the four lists of entry items (in list order).
#include "phone-book/core/Texts.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace wendal {

inline constexpr int kListCount = 4;

struct Settings {
    int16_t comPort = 1;
    int16_t dialMode = 1;  // 0 tone, 1 pulse
    int16_t reservedInt = 0;
    std::wstring outsideLinePrefix;
    std::wstring internationalPrefix = L"00";
    std::wstring ownCountryCode = L"49";
    std::wstring extraModemCommands;
    std::wstring forwardNumber;
    int16_t forwardAfterDial = 0;
};

struct PhoneBook {
    Settings settings;
    double listFontSize = 12;  // as the list font reports it when saving
    std::array<std::wstring, kListCount> cardNames{kCardOffice1, kCardOffice2, kCardPrivate1, kCardPrivate2};
    std::array<std::vector<std::wstring>, kListCount> lists;  // item texts, see Entry.h
};

}  // namespace wendal
