#pragma once
// A record lives in its list control as one item: the visible name, 100 blanks that push the
// rest out of sight, then the hidden fields behind the separator characters 1, 2 and 3.
#include <string>
#include <string_view>
#include <vector>

namespace brevix {

inline constexpr int kPushBlanks = 100;
inline constexpr wchar_t kFieldSeparator1 = L'\x01';
inline constexpr wchar_t kFieldSeparator2 = L'\x02';
inline constexpr wchar_t kFieldSeparator3 = L'\x03';

struct Recipient {
    std::wstring name, address, notes;
};

struct Client {
    std::wstring name, title, script, notes;
};

// The fields of a record, in the order of its item and its dialog's boxes.
inline constexpr int kRecipientFields = 3;
inline constexpr int kClientFields = 4;

std::wstring RecipientItem(const Recipient& r);
std::wstring ClientItem(const Client& c);

// Field n (0 to 3) of an item: from behind the first separator n (the start for field 0 or
// when there is none) to the next separator n + 1, blanks trimmed at both ends.
std::wstring GetListField(std::wstring_view item, int n);

Recipient RecipientOf(std::wstring_view item);
Client ClientOf(std::wstring_view item);

// Values of one-line fields lose line breaks, NUL and the codes 1 to 4 that fields end at, notes
// keep their line breaks: a stray separator would shift the fields of the record or cut a value.
std::wstring CleanSingleLine(std::wstring_view value);
std::wstring CleanNotes(std::wstring_view value);

// The values as the program uses them (GetListField): blanks trimmed at both ends.
Recipient Trimmed(const Recipient& r);
Client Trimmed(const Client& c);

// The values for the dialog's boxes, field 0 first, trimmed.
std::vector<std::wstring> DialogFields(const Recipient& r);
std::vector<std::wstring> DialogFields(const Client& c);
// A record from the dialog's boxes (a missing one empty): each value cleaned as its field is
// (one line, or notes) and trimmed of blanks at both ends.
Recipient RecipientFromDialog(const std::vector<std::wstring>& values);
Client ClientFromDialog(const std::vector<std::wstring>& values);

// The indices to remove for "delete the selected", from the last down to the first, so that
// removing one does not move the next.
std::vector<int> RemovalOrder(const std::vector<bool>& selected);

}  // namespace brevix
