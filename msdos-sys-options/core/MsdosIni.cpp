#include "msdos-sys-options/core/MsdosIni.h"

#include "msdos-sys-options/core/TextLines.h"

namespace vortel {

namespace {

struct Names {
    std::string header;     // "[SECTION]"
    std::string keyPrefix;  // "KEY="
};

Names NamesOf(std::string_view section, std::string_view entry) {
    return {"[" + UpperAscii(section) + "]", UpperAscii(entry) + "="};
}

bool IsComment(std::string_view trimmed) { return !trimmed.empty() && trimmed[0] == ';'; }

bool IsHeader(std::string_view trimmed, const Names& names) {
    return !IsComment(trimmed) && UpperAscii(trimmed) == names.header;
}

bool StartsWithKey(std::string_view trimmed, const Names& names) {
    return UpperAscii(trimmed.substr(0, names.keyPrefix.size())) == names.keyPrefix;
}

}  // namespace

std::string GetIniEntry(std::string_view fileText, std::string_view section, std::string_view entry) {
    const Names names = NamesOf(section, entry);
    const auto lines = SplitLines(fileText);
    size_t i = 0;
    while (i < lines.size() && !IsHeader(TrimBlanks(lines[i]), names)) ++i;
    for (++i; i < lines.size(); ++i) {
        const auto line = TrimBlanks(lines[i]);
        if (!line.empty() && line[0] == '[') break;
        if (!IsComment(line) && StartsWithKey(line, names))
            return std::string(TrimLeadingBlanks(line.substr(line.find('=') + 1)));
    }
    return {};
}

std::string SetIniEntry(std::string_view fileText, std::string_view section, std::string_view entry,
                        std::string_view value) {
    const Names names = NamesOf(section, entry);
    const auto lines = SplitLines(fileText);
    const std::string keyLine = std::string(entry) + "=" + std::string(value);
    std::vector<std::string> out;
    size_t i = 0;
    for (; i < lines.size(); ++i) {
        out.push_back(lines[i]);
        if (IsHeader(TrimBlanks(lines[i]), names)) break;
    }
    if (i == lines.size()) {
        out.push_back("[" + std::string(section) + "]");
        out.push_back(keyLine);
        return JoinLines(out);
    }
    out.push_back(keyLine);
    for (++i; i < lines.size(); ++i) {
        const auto line = TrimBlanks(lines[i]);
        if (StartsWithKey(line, names)) continue;
        out.emplace_back(line);
        if (!line.empty() && line[0] == '[') {
            out.insert(out.end(), lines.begin() + static_cast<std::ptrdiff_t>(i) + 1, lines.end());
            break;
        }
    }
    return JoinLines(out);
}

}  // namespace vortel
