#pragma once
// The text of "WENDAL.DAT": a header with the version, one settings line, the four card names
// and one line per entry, Windows-1252 with CR LF.
#include "phone-book/core/PhoneBook.h"

#include <optional>
#include <string>
#include <string_view>

namespace wendal {

inline constexpr const wchar_t* kHeader22 = L"[WENDAL VERSION 2.2]";
inline constexpr const wchar_t* kHeader20 = L"[WENDAL VERSION 2.0]";

struct ParsedDataFile {
    PhoneBook book;
    bool isV20 = false;  // entries had no zero flag; the file must be rewritten as 2.2
};

// Nothing when the header is neither version. Fields that cannot be read keep the value of
// `start` (a settings field) or drop their entry line (an entry).
std::optional<ParsedDataFile> ParseDataFile(std::string_view bytes, const PhoneBook& start = {});

// The file's bytes. Double quotes in the settings texts are replaced in `book` itself;
// card names and entries are written with apostrophes but keep their quotes in memory.
std::string FormatDataFile(PhoneBook& book);

// The font size as written: up to four decimals, no trailing zeros.
std::wstring FormatFontSize(double size);

}  // namespace wendal
