#include "platform/files/TemporaryName.h"

#include <atomic>
#include <cstdint>
#include <random>

namespace platform {

std::wstring TemporaryPathFor(const std::wstring& target, const std::wstring& unique) {
    const std::size_t name = target.find_last_of(L"\\/:") + 1;  // npos + 1 is 0
    return target.substr(0, name) + L'~' + target.substr(name) + L'.' + unique + L".neu";
}

std::wstring UniqueTemporaryPart() {
    // A random start for each process and a counter behind it: two programs, or two runs of one,
    // seldom meet, and a clash is only tried again.
    static const std::uint32_t start = std::random_device{}();
    static std::atomic<std::uint32_t> counter{0};
    std::uint32_t value = start + counter.fetch_add(0x9E3779B9u);
    std::wstring digits(8, L'0');
    for (auto it = digits.rbegin(); it != digits.rend(); ++it, value >>= 4) *it = L"0123456789abcdef"[value & 0xF];
    return digits;
}

}  // namespace platform
