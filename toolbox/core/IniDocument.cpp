#include "toolbox/core/IniDocument.h"

#include "toolbox/core/Blanks.h"
#include "toolbox/core/Cp1252.h"
#include "toolbox/core/FileSystem.h"
#include "toolbox/core/TextCase.h"

namespace toolbox {
namespace {

// Names and lines lose tabs as well as blanks at their ends.
std::wstring Trim(const std::wstring& s) { return TrimBlanks(s, L" \t"); }

bool SameName(const std::wstring& a, const std::wstring& b) { return ToLower(Trim(a)) == ToLower(Trim(b)); }

// A value that stands in one pair of quotes, double or single, blanks around it: the platform's
// private-profile read gives what is inside.
bool Quoted(const std::wstring& value) {
    const std::wstring t = Trim(value);
    return t.size() >= 2 && (t.front() == L'"' || t.front() == L'\'') && t.back() == t.front();
}

// The name inside "[name]", or nothing when the line is no section header.
bool SectionName(const std::wstring& line, std::wstring& name) {
    const std::wstring t = Trim(line);
    if (t.empty() || t.front() != L'[') return false;
    const size_t close = t.find(L']');
    name = t.substr(1, close == std::wstring::npos ? std::wstring::npos : close - 1);
    return true;
}

}  // namespace

IniDocument::IniDocument(const std::wstring& text) {
    std::wstring line;
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c == L'\r' || c == L'\n') {
            lines_.push_back(line);
            line.clear();
            if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines_.push_back(line);
}

int IniDocument::FindSection(const std::wstring& section) const {
    std::wstring name;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (SectionName(lines_[i], name) && SameName(name, section)) return static_cast<int>(i);
    }
    return -1;
}

int IniDocument::SectionEnd(int header) const {
    std::wstring name;
    size_t i = static_cast<size_t>(header) + 1;
    while (i < lines_.size() && !SectionName(lines_[i], name)) ++i;
    return static_cast<int>(i);
}

int IniDocument::FindKey(int header, const std::wstring& key) const {
    const int end = SectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        const size_t eq = lines_[i].find(L'=');
        if (eq != std::wstring::npos && SameName(lines_[i].substr(0, eq), key)) return i;
    }
    return -1;
}

std::wstring IniDocument::Get(const std::wstring& section, const std::wstring& key) const {
    const int header = FindSection(section);
    if (header < 0) return {};
    const int line = FindKey(header, key);
    if (line < 0) return {};
    const std::wstring value = lines_[line].substr(lines_[line].find(L'=') + 1);
    if (!Quoted(value)) return value;
    const std::wstring t = Trim(value);
    return t.substr(1, t.size() - 2);
}

void IniDocument::Set(const std::wstring& section, const std::wstring& key, const std::wstring& text) {
    // A line break would let the rest of the value stand as keys or sections of their own.
    const std::wstring value = text.substr(0, text.find_first_of(L"\r\n"));
    // A value that would lose its own quotes at reading gets one more pair.
    const std::wstring entry = key + L"=" + (Quoted(value) ? L"\"" + value + L"\"" : value);
    int header = FindSection(section);
    if (header < 0) {
        if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
        lines_.push_back(L"[" + section + L"]");
        lines_.push_back(entry);
        return;
    }
    const int line = FindKey(header, key);
    if (line >= 0) {
        lines_[line] = entry;
        return;
    }
    // After the section's last non-blank line, so a blank line before the next section stays.
    int at = SectionEnd(header);
    while (at - 1 > header && Trim(lines_[at - 1]).empty()) --at;
    lines_.insert(lines_.begin() + at, entry);
}

std::wstring IniDocument::Text() const {
    std::wstring out;
    for (const auto& line : lines_) out += line + L"\r\n";
    return out;
}

LoadedIni ReadIniFile(FileSystem& files, const std::wstring& path) {
    if (const auto bytes = files.ReadWhole(path)) return {IniDocument(FromCp1252(*bytes)), IniSource::Read, 0};
    const ErrorKept kept(files);  // asking whether it is there must not replace the cause
    if (!files.Exists(path)) return {};
    return {IniDocument(), IniSource::Unreadable, kept.error};
}

}  // namespace toolbox
