#include "file-splitter/core/DiskLayout.h"

#include "toolbox/core/Cp1252.h"

#include <vector>

namespace trenzo {

std::wstring Decimal(std::uint64_t value) {
    std::wstring digits;
    do {
        digits.insert(digits.begin(), static_cast<wchar_t>(L'0' + value % 10));
        value /= 10;
    } while (value != 0);
    return digits;
}

std::wstring PieceName(int disk) {
    const std::wstring digits = Decimal(static_cast<std::uint64_t>(disk) + 1000);
    return L"ZulkMe" + digits.substr(digits.size() - 2) + L".sys";
}

std::string TrailerBytes(const Trailer& trailer) {
    const std::wstring text = Decimal(trailer.length) + L"\r\n" + trailer.folder + L"\r\n" + trailer.storedName +
                              L"\r\n" + trailer.commandName + L"\r\n";
    return toolbox::ToCp1252(text);
}

std::optional<Trailer> ParseTrailer(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const auto end = bytes.find("\r\n");
        if (end == std::string_view::npos) return std::nullopt;
        lines.push_back(bytes.substr(0, end));
        bytes.remove_prefix(end + 2);
    }
    if (lines.size() != 4) return std::nullopt;
    const std::string_view digits = lines[0];
    if (digits.empty() || digits.size() > 19) return std::nullopt;
    Trailer trailer;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        trailer.length = trailer.length * 10 + static_cast<std::uint64_t>(c - '0');
    }
    trailer.folder = toolbox::FromCp1252(lines[1]);
    trailer.storedName = toolbox::FromCp1252(lines[2]);
    trailer.commandName = toolbox::FromCp1252(lines[3]);
    return trailer;
}

std::string AutorunBytes() {
    return "[autorun]\r\n"
           "open = ZULK.exe\r\n"
           "shell\\install = &Datei wieder zusammensetzen\r\n"
           "shell\\install\\command = ZULK.exe\r\n";
}

}  // namespace trenzo
