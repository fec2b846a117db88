#include "msdos-sys-options/core/MsdosOptions.h"

#include "msdos-sys-options/core/MsdosIni.h"
#include "msdos-sys-options/core/OptionValue.h"

namespace vortel {

OptionValues ReadOptionValues(std::string_view msdosText) {
    OptionValues values{};
    for (int i = 0; i < kOptionCount; ++i)
        values[i] = OptionValueFromText(i, GetIniEntry(msdosText, kOptionsSection, EntryName(i)));
    return values;
}

OptionValues DefaultOptionValues() {
    OptionValues values{};
    for (int i = 0; i < kOptionCount; ++i) values[i] = DefVal(i);
    return values;
}

std::string DigitsOnly(std::string_view text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    return digits;
}

std::string WriteOptionTexts(std::string_view msdosText, const OptionTexts& texts) {
    std::string text(msdosText);
    for (int i = 0; i < kOptionCount; ++i) {
        if (i == kBootFailSafe) continue;
        const bool delay = i == kBootDelay || i == kBootMenuDelay;
        text = SetIniEntry(text, kOptionsSection, EntryName(i), delay ? DigitsOnly(texts[i]) : texts[i]);
    }
    return text;
}

char HostWinBootDrive(std::string_view msdosText) {
    const std::string value = GetIniEntry(msdosText, "paths", "hostwinbootdrv");
    if (value.empty()) return 0;
    const char c = value[0];
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsTextFile(std::string_view bytes) { return bytes.find('\0') == std::string_view::npos; }

}  // namespace vortel
