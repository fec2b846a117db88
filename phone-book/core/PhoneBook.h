#pragma once
// Everything the phone-book file keeps: the settings, the lists' font size, the card names and
// the four phone lists. The window shows it; the lists on screen hold no entry of their own.
#include "phone-book/core/Entry.h"
#include "phone-book/core/Texts.h"

#include <array>
#include <cstddef>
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

using PhoneList = std::vector<Entry>;

struct PhoneBook {
    Settings settings;
    double listFontSize = 12;  // as the list font reports it
    std::array<std::wstring, kListCount> cardNames{kCardOffice1, kCardOffice2, kCardPrivate1, kCardPrivate2};
    std::array<PhoneList, kListCount> lists;  // each in list order (see SortLists)
};

// Order of two item texts without regard to case, as the window's sorted lists compare them:
// negative, zero or positive.
using TextOrder = int (*)(const std::wstring&, const std::wstring&);

// Puts each list in ascending order of its entries' item texts (a file edited by hand may hold
// them in any order); entries of equal text keep theirs.
void SortLists(PhoneBook& book, TextOrder order);
// Adds the entry at its place in the list, behind those of equal text; returns where.
std::size_t AddToList(PhoneList& list, Entry entry, TextOrder order);

}  // namespace wendal
