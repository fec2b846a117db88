#include "mail-recipients/core/ListItems.h"

#include "toolbox/core/Blanks.h"

namespace brevix {
namespace {

const std::wstring& Push() {
    static const std::wstring blanks(kPushBlanks, L' ');
    return blanks;
}

// GetListField ends field n at code n + 1: the client's notes, the last field, end at code 4
// although no item is built with it.
constexpr wchar_t kAfterLastField = L'\x04';

// A NUL would end the item in the list control and cut off the hidden fields behind it; every
// code a field ends at would cut off the rest of its value.
bool IsStripped(wchar_t c) { return c == L'\0' || (c >= kFieldSeparator1 && c <= kAfterLastField); }

}  // namespace

std::wstring RecipientItem(const Recipient& r) {
    return r.name + Push() + kFieldSeparator1 + r.address + kFieldSeparator2 + r.notes;
}

std::wstring ClientItem(const Client& c) {
    return c.name + Push() + kFieldSeparator1 + c.title + kFieldSeparator2 + c.script + kFieldSeparator3 + c.notes;
}

std::wstring GetListField(std::wstring_view item, int n) {
    size_t start = 0;
    if (n > 0) {
        const size_t at = item.find(static_cast<wchar_t>(n));
        if (at != std::wstring_view::npos) start = at + 1;
    }
    size_t end = item.find(static_cast<wchar_t>(n + 1), start);
    if (end == std::wstring_view::npos) end = item.size();
    return toolbox::TrimBlanks(item.substr(start, end - start));
}

Recipient RecipientOf(std::wstring_view item) {
    return {GetListField(item, 0), GetListField(item, 1), GetListField(item, 2)};
}

Client ClientOf(std::wstring_view item) {
    return {GetListField(item, 0), GetListField(item, 1), GetListField(item, 2), GetListField(item, 3)};
}

std::wstring CleanSingleLine(std::wstring_view value) {
    std::wstring out;
    out.reserve(value.size());
    for (wchar_t c : value)
        if (c != L'\r' && c != L'\n' && !IsStripped(c)) out += c;
    return out;
}

std::wstring CleanNotes(std::wstring_view value) {
    std::wstring out;
    out.reserve(value.size());
    for (wchar_t c : value)
        if (!IsStripped(c)) out += c;
    return out;
}

namespace {

using toolbox::TrimBlanks;

std::wstring Value(const std::vector<std::wstring>& values, size_t n) { return n < values.size() ? values[n] : L""; }
std::wstring OneLine(const std::vector<std::wstring>& values, size_t n) {
    return TrimBlanks(CleanSingleLine(Value(values, n)));
}
std::wstring Notes(const std::vector<std::wstring>& values, size_t n) {
    return TrimBlanks(CleanNotes(Value(values, n)));
}

}  // namespace

Recipient Trimmed(const Recipient& r) { return {TrimBlanks(r.name), TrimBlanks(r.address), TrimBlanks(r.notes)}; }

Client Trimmed(const Client& c) {
    return {TrimBlanks(c.name), TrimBlanks(c.title), TrimBlanks(c.script), TrimBlanks(c.notes)};
}

std::vector<std::wstring> DialogFields(const Recipient& r) {
    const Recipient t = Trimmed(r);
    return {t.name, t.address, t.notes};
}

std::vector<std::wstring> DialogFields(const Client& c) {
    const Client t = Trimmed(c);
    return {t.name, t.title, t.script, t.notes};
}

Recipient RecipientFromDialog(const std::vector<std::wstring>& values) {
    return {OneLine(values, 0), OneLine(values, 1), Notes(values, 2)};
}

Client ClientFromDialog(const std::vector<std::wstring>& values) {
    return {OneLine(values, 0), OneLine(values, 1), OneLine(values, 2), Notes(values, 3)};
}

std::vector<int> RemovalOrder(const std::vector<bool>& selected) {
    std::vector<int> order;
    for (int i = static_cast<int>(selected.size()) - 1; i >= 0; --i)
        if (selected[i]) order.push_back(i);
    return order;
}

}  // namespace brevix
