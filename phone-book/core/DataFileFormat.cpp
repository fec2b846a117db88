#include "phone-book/core/DataFileFormat.h"

#include "phone-book/core/Entry.h"
#include "phone-book/core/FieldReader.h"
#include "toolbox/core/Blanks.h"
#include "toolbox/core/Cp1252.h"

#include <cmath>
#include <cstdio>

namespace wendal {
namespace {

// The fields of one line; a field the line does not have leaves its setting as it was.
class LineFields {
public:
    explicit LineFields(std::vector<Field> fields) : fields_(std::move(fields)) {}
    void Integer(int16_t& target) {
        if (const Field* f = Next()) {
            if (const auto value = ParseInteger(f->text)) target = *value;
        }
    }
    void Text(std::wstring& target) {
        if (const Field* f = Next()) target = f->text;
    }

private:
    const Field* Next() {
        const size_t at = next_++;
        return at < fields_.size() && fields_[at].present ? &fields_[at] : nullptr;
    }
    std::vector<Field> fields_;
    size_t next_ = 0;
};

void ReadSettings(LineFields line, PhoneBook& book) {
    Settings& s = book.settings;
    line.Integer(s.comPort);
    line.Integer(s.dialMode);
    line.Integer(s.reservedInt);
    line.Text(s.outsideLinePrefix);
    line.Integer(s.reservedInt);  // the second copy is the one kept
    line.Text(s.internationalPrefix);
    line.Text(s.ownCountryCode);
    int16_t fontSize = static_cast<int16_t>(std::nearbyint(book.listFontSize));
    line.Integer(fontSize);
    book.listFontSize = fontSize;
    line.Text(s.extraModemCommands);
    line.Text(s.forwardNumber);
    line.Integer(s.forwardAfterDial);
    if (s.ownCountryCode == L"0") s.ownCountryCode = L"49";
    s.ownCountryCode = toolbox::TrimBlanks(s.ownCountryCode);
}

enum class EntryLine { Added, Skipped, EndOfList };

EntryLine ReadEntry(const std::vector<Field>& fields, bool isV20, PhoneBook& book) {
    const auto list = ParseInteger(fields[0].text);
    if (list && *list == 0) return EntryLine::EndOfList;
    const size_t needed = isV20 ? 3 : 4;
    if (!list || *list < 1 || *list > kListCount || fields.size() < needed) return EntryLine::Skipped;
    int flag = 1;
    if (!isV20) {
        const auto stored = ParseInteger(fields[3].text);
        if (!stored) return EntryLine::Skipped;
        flag = *stored & 1;
    }
    book.lists[*list - 1].push_back(MakeEntry(fields[1].text, fields[2].text, flag));
    return EntryLine::Added;
}

// A line break in a value would split its line: it is left out.
std::wstring Quoted(std::wstring text) {
    std::erase_if(text, [](wchar_t c) { return c == L'\r' || c == L'\n'; });
    return L'"' + text + L'"';
}

}  // namespace

std::optional<ParsedDataFile> ParseDataFile(std::string_view bytes, const PhoneBook& start) {
    // A list item, a tab caption and a text box end at a NUL, so a damaged value would lose
    // everything behind it; the byte alone goes, no field moves.
    std::wstring text = toolbox::FromCp1252(bytes);
    std::erase(text, L'\0');
    FieldReader r(std::move(text));
    ParsedDataFile parsed{start, false};
    const std::wstring header = toolbox::TrimBlanks(r.ReadLine());
    if (header == kHeader20)
        parsed.isV20 = true;
    else if (header != kHeader22)
        return std::nullopt;

    // One line of settings, then one card name per line; a short file keeps the defaults.
    PhoneBook& book = parsed.book;
    ReadSettings(LineFields(r.ReadLineFields()), book);
    for (auto& name : book.cardNames) {
        if (r.AtEnd()) break;
        name = r.ReadLineFields().front().text;
    }

    for (auto& list : book.lists) list.clear();
    while (!r.AtEnd()) {
        if (r.AtBlankLine()) {
            r.SkipRestOfLine();
            continue;
        }
        if (ReadEntry(r.ReadLineFields(), parsed.isV20, book) == EntryLine::EndOfList) break;
    }
    return parsed;
}

std::wstring FormatFontSize(double size) {
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", size);
    std::string s = text;
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return std::wstring(s.begin(), s.end());
}

std::string FormatDataFile(PhoneBook& book) {
    Settings& s = book.settings;
    // The format has no escape for a double quote: it would shift the fields of the next start.
    for (std::wstring* text :
         {&s.outsideLinePrefix, &s.internationalPrefix, &s.ownCountryCode, &s.extraModemCommands, &s.forwardNumber})
        ExchangeQuotes(*text);

    const std::wstring n = L"\r\n";
    std::wstring out = std::wstring(kHeader22) + n;
    out += std::to_wstring(s.comPort) + L',' + std::to_wstring(s.dialMode) + L',' + std::to_wstring(s.reservedInt) +
           L',' + Quoted(s.outsideLinePrefix) + L',' + std::to_wstring(s.reservedInt) + L',' +
           Quoted(s.internationalPrefix) + L',' + Quoted(s.ownCountryCode) + L',' + FormatFontSize(book.listFontSize) +
           L',' + Quoted(s.extraModemCommands) + L',' + Quoted(s.forwardNumber) + L',' +
           std::to_wstring(s.forwardAfterDial) + n;
    for (std::wstring card : book.cardNames) {
        ExchangeQuotes(card);
        out += Quoted(card) + n;
    }
    for (int list = 0; list < kListCount; ++list) {
        for (const Entry& entry : book.lists[list]) {
            std::wstring name = toolbox::TrimBlanks(entry.name);
            std::wstring number = toolbox::TrimBlanks(entry.number);
            ExchangeQuotes(name);
            ExchangeQuotes(number);
            out += std::to_wstring(list + 1) + L',' + Quoted(name) + L',' + Quoted(number) + L',' +
                   std::to_wstring(entry.zeroFlag) + n;
        }
    }
    return toolbox::ToCp1252(out);
}

}  // namespace wendal
