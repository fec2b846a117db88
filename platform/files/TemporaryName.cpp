#include "platform/files/TemporaryName.h"

#include <atomic>
#include <cstdint>
#include <random>
#include <string_view>

namespace platform {
namespace {

constexpr std::size_t kUniqueDigits = 8;
constexpr std::wstring_view kDigits = L"0123456789abcdef", kEnding = L".neu";

// What a temporary file's name has before its unique part: the target's folder, "~", its name, ".".
std::wstring PrefixFor(const std::wstring& target) {
    const std::size_t name = target.find_last_of(L"\\/:") + 1;  // npos + 1 is 0
    return target.substr(0, name) + L'~' + target.substr(name) + L'.';
}

}  // namespace

std::wstring TemporaryPathFor(const std::wstring& target, const std::wstring& unique) {
    return PrefixFor(target) + unique + std::wstring(kEnding);
}

bool IsTemporaryPathFor(const std::wstring& target, const std::wstring& path) {
    const std::wstring prefix = PrefixFor(target);
    if (path.size() != prefix.size() + kUniqueDigits + kEnding.size() || !path.starts_with(prefix) ||
        !path.ends_with(kEnding))
        return false;
    const std::wstring_view unique = std::wstring_view(path).substr(prefix.size(), kUniqueDigits);
    return unique.find_first_not_of(kDigits) == std::wstring_view::npos;
}

std::wstring UniqueTemporaryPart() {
    // A random start for each process and a counter behind it: two programs, or two runs of one,
    // seldom meet, and a clash is only tried again.
    static const std::uint32_t start = std::random_device{}();
    static std::atomic<std::uint32_t> counter{0};
    std::uint32_t value = start + counter.fetch_add(0x9E3779B9u);
    std::wstring digits(kUniqueDigits, L'0');
    for (auto it = digits.rbegin(); it != digits.rend(); ++it, value >>= 4) *it = kDigits[value & 0xF];
    return digits;
}

}  // namespace platform
