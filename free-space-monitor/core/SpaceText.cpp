#include "free-space-monitor/core/SpaceText.h"

#include "free-space-monitor/core/Texts.h"

namespace kondra {
namespace {

using Wide = unsigned __int128;  // products of byte counts with small factors never overflow

// num × mul / den rounded to the nearest whole number, a half away from zero (the format
// function's rounding).
std::uint64_t RoundedHalfUp(std::uint64_t num, unsigned mul, std::uint64_t den) {
    return static_cast<std::uint64_t>((Wide{num} * mul * 2 + den) / (Wide{den} * 2));
}

struct Rung {
    const wchar_t* unit;
    std::uint64_t size;
};
constexpr std::uint64_t kKilo = 1ull << 10;
constexpr Rung kLadder[] = {
    {L" Byte", 1},
    {L" KB", kKilo},
    {L" MB", kKilo* kKilo},
    {L" GB", kKilo* kKilo* kKilo},
    {L" TB", kKilo* kKilo* kKilo* kKilo},
};

const Rung& RungFor(std::uint64_t bytes) {
    for (std::size_t i = 0; i + 1 < std::size(kLadder); ++i)
        if (bytes < kLadder[i + 1].size) return kLadder[i];
    return kLadder[std::size(kLadder) - 1];
}

}  // namespace

int FillLevel(std::uint64_t freeBytes, std::uint64_t totalBytes) {
    if (totalBytes == 0) return kFullLevel;
    if (freeBytes >= totalBytes) return 0;
    const Wide scaled = Wide{totalBytes - freeBytes} * kFullLevel;
    auto level = static_cast<int>(scaled / totalBytes);
    const Wide twiceRest = (scaled % totalBytes) * 2;
    if (twiceRest > totalBytes || (twiceRest == totalBytes && level % 2 == 1)) ++level;
    return level;
}

std::wstring FreeSpaceTip(wchar_t letter, std::uint64_t freeBytes, std::uint64_t totalBytes, wchar_t decimalSeparator) {
    const Rung& rung = RungFor(freeBytes);
    const std::uint64_t tenths = RoundedHalfUp(freeBytes, 10, rung.size);
    const std::uint64_t percent = totalBytes == 0 ? 0 : RoundedHalfUp(freeBytes, 100, totalBytes);
    std::wstring tip = kFreeSpaceTipBefore;
    tip += letter;
    tip += L": ";
    tip += std::to_wstring(tenths / 10);
    tip += decimalSeparator;
    tip += std::to_wstring(tenths % 10);
    tip += rung.unit;
    tip += L" (" + std::to_wstring(percent) + L"%)";
    return tip;
}

}  // namespace kondra
