#include "toolbox/core/Paths.h"

#include <string_view>

namespace toolbox {

std::wstring AddBackslash(const std::wstring& path) {
    if (!path.empty() && path.back() == L'\\') return path;
    return path + L'\\';
}

namespace {
constexpr std::wstring_view kTemporaryStart = L"~";
constexpr std::wstring_view kTemporaryEnd = L".neu";
}  // namespace

std::wstring TemporaryPathFor(const std::wstring& target) {
    const std::size_t name = target.find_last_of(L"\\/:") + 1;  // npos + 1 is 0
    return target.substr(0, name) + std::wstring(kTemporaryStart) + target.substr(name) + std::wstring(kTemporaryEnd);
}

bool IsTemporaryName(const std::wstring& name) {
    return name.size() > kTemporaryStart.size() + kTemporaryEnd.size() && name.starts_with(kTemporaryStart) &&
           name.ends_with(kTemporaryEnd);
}

}  // namespace toolbox
