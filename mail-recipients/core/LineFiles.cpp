#include "mail-recipients/core/LineFiles.h"

#include "toolbox/core/Cp1252.h"
#include "toolbox/core/LineBreaks.h"

namespace brevix {
namespace {

void AddLine(std::wstring& out, const std::wstring& line) {
    out += line;
    out += L"\r\n";
}

}  // namespace

std::vector<std::wstring> SplitLines(std::wstring_view text) {
    std::vector<std::wstring> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c != L'\r' && c != L'\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

std::vector<Recipient> ParseRecipients(std::string_view bytes) {
    const auto lines = SplitLines(toolbox::FromCp1252(bytes));
    std::vector<Recipient> records;
    records.reserve(lines.size() / kRecipientFields);
    for (size_t i = 0; i + kRecipientFields <= lines.size(); i += kRecipientFields)
        records.push_back({CleanSingleLine(lines[i]), CleanSingleLine(lines[i + 1]),
                           CleanNotes(toolbox::DecodeLineBreaks(lines[i + 2]))});
    return records;
}

std::vector<Client> ParseClients(std::string_view bytes) {
    const auto lines = SplitLines(toolbox::FromCp1252(bytes));
    std::vector<Client> records;
    records.reserve(lines.size() / kClientFields);
    for (size_t i = 0; i + kClientFields <= lines.size(); i += kClientFields)
        records.push_back({CleanSingleLine(lines[i]), CleanSingleLine(lines[i + 1]), CleanSingleLine(lines[i + 2]),
                           CleanNotes(toolbox::DecodeLineBreaks(lines[i + 3]))});
    return records;
}

std::string FormatRecipients(const std::vector<Recipient>& records) {
    std::wstring out;
    for (const auto& r : records) {
        AddLine(out, CleanSingleLine(r.name));
        AddLine(out, CleanSingleLine(r.address));
        AddLine(out, toolbox::EncodeLineBreaks(r.notes));
    }
    return toolbox::ToCp1252(out);
}

std::string FormatClients(const std::vector<Client>& records) {
    std::wstring out;
    for (const auto& c : records) {
        AddLine(out, CleanSingleLine(c.name));
        AddLine(out, CleanSingleLine(c.title));
        AddLine(out, CleanSingleLine(c.script));
        AddLine(out, toolbox::EncodeLineBreaks(c.notes));
    }
    return toolbox::ToCp1252(out);
}

}  // namespace brevix
