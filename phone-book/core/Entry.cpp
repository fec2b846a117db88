#include "phone-book/core/Entry.h"

#include "toolbox/core/Blanks.h"

#include <algorithm>

namespace wendal {

const std::wstring& Sep() {
    static const std::wstring sep = std::wstring(150, L' ') + L'\x01';
    return sep;
}

namespace {

// Code 1 is what ends the name (behind its blanks); a NUL would end the item in the list box and
// a line break the entry's line in the file. "~" and the flag are taken from the item's end, so
// they may stand in a value.
std::wstring ItemValue(const std::wstring& value) {
    std::wstring out;
    out.reserve(value.size());
    for (wchar_t c : value)
        if (c != L'\x01' && c != L'\0' && c != L'\r' && c != L'\n') out += c;
    return toolbox::TrimBlanks(out);
}

}  // namespace

Entry MakeEntry(const std::wstring& name, const std::wstring& number, int zeroFlag) {
    return {ItemValue(name), ItemValue(number), zeroFlag != 0 ? 1 : 0};
}

std::wstring ItemText(const Entry& entry) {
    return entry.name + Sep() + entry.number + L'~' + (entry.zeroFlag != 0 ? L'1' : L'0');
}

std::wstring TeilnehmerName(const std::wstring& item) { return item.substr(0, item.find(Sep())); }

std::wstring TelefonNummerMitZeroFlag(const std::wstring& item) {
    const auto at = item.find(Sep());
    return at == std::wstring::npos ? std::wstring{} : item.substr(at + Sep().size());
}

std::wstring TelefonNummer(const std::wstring& item) {
    const std::wstring rest = TelefonNummerMitZeroFlag(item);
    return rest.substr(0, rest.size() < 2 ? 0 : rest.size() - 2);
}

int ZeroFlag(const std::wstring& item) {
    const std::wstring rest = TelefonNummerMitZeroFlag(item);
    if (rest.empty() || rest.back() < L'0' || rest.back() > L'9') return 0;
    return rest.back() - L'0';
}

void ExchangeQuotes(std::wstring& s) { std::replace(s.begin(), s.end(), L'"', L'\''); }

}  // namespace wendal
