#include "DataFileFormat.h"

#include "Cp1252.h"
#include "Entry.h"
#include "FieldReader.h"

#include <cmath>
#include <cstdio>

namespace wendal {
namespace {

void ReadInteger(FieldReader& r, int16_t& target) {
    if (const auto value = ParseInteger(r.ReadField().text)) target = *value;
}

void ReadText(FieldReader& r, std::wstring& target) { target = r.ReadField().text; }

void ReadSettings(FieldReader& r, PhoneBook& book) {
    Settings& s = book.settings;
    ReadInteger(r, s.comPort);
    ReadInteger(r, s.dialMode);
    ReadInteger(r, s.reservedInt);
    ReadText(r, s.outsideLinePrefix);
    ReadInteger(r, s.reservedInt);  // the second copy is the one kept
    ReadText(r, s.internationalPrefix);
    ReadText(r, s.ownCountryCode);
    int16_t fontSize = static_cast<int16_t>(std::nearbyint(book.listFontSize));
    ReadInteger(r, fontSize);
    book.listFontSize = fontSize;
    ReadText(r, s.extraModemCommands);
    ReadText(r, s.forwardNumber);
    ReadInteger(r, s.forwardAfterDial);
    if (s.ownCountryCode == L"0") s.ownCountryCode = L"49";
    s.ownCountryCode = Trim(s.ownCountryCode);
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
    book.lists[*list - 1].push_back(MakeItem(fields[1].text, fields[2].text, flag));
    return EntryLine::Added;
}

std::wstring Quoted(const std::wstring& text) { return L'"' + text + L'"'; }

}  // namespace

std::optional<ParsedDataFile> ParseDataFile(std::string_view bytes, const PhoneBook& start) {
    FieldReader r(toolbox::FromCp1252(bytes));
    ParsedDataFile parsed{start, false};
    const std::wstring header = Trim(r.ReadLine());
    if (header == kHeader20) parsed.isV20 = true;
    else if (header != kHeader22) return std::nullopt;

    PhoneBook& book = parsed.book;
    ReadSettings(r, book);
    Field card;
    for (auto& name : book.cardNames) {
        card = r.ReadField();
        name = card.text;
    }
    if (!card.endsLine) r.SkipRestOfLine();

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
    for (std::wstring* text : {&s.outsideLinePrefix, &s.internationalPrefix, &s.ownCountryCode,
                               &s.extraModemCommands, &s.forwardNumber})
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
        for (const auto& item : book.lists[list]) {
            std::wstring name = Trim(TeilnehmerName(item));
            std::wstring number = Trim(TelefonNummer(item));
            ExchangeQuotes(name);
            ExchangeQuotes(number);
            out += std::to_wstring(list + 1) + L',' + Quoted(name) + L',' + Quoted(number) + L',' +
                   std::to_wstring(ZeroFlag(item)) + n;
        }
    }
    return toolbox::ToCp1252(out);
}

}  // namespace wendal
