// List boxes and combo boxes.
#include "platform/forms/Controls.h"
#include "platform/forms/ControlHelpers.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormInternals.h"

#include <algorithm>

namespace platform {

using namespace detail;

int ListBox::AddItem(const std::wstring& text) const {
    return static_cast<int>(SendMessageW(hwnd(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
}
int ListBox::InsertItem(const std::wstring& text, int at) const {
    return static_cast<int>(
        SendMessageW(hwnd(), LB_INSERTSTRING, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(text.c_str())));
}
void ListBox::RemoveItem(int index) const { SendMessageW(hwnd(), LB_DELETESTRING, static_cast<WPARAM>(index), 0); }
void ListBox::Clear() const { SendMessageW(hwnd(), LB_RESETCONTENT, 0, 0); }
int ListBox::ListCount() const { return static_cast<int>(SendMessageW(hwnd(), LB_GETCOUNT, 0, 0)); }
std::wstring ListBox::List(int index) const { return ItemText(hwnd(), LB_GETTEXTLEN, LB_GETTEXT, index); }
int ListBox::ListIndex() const {
    const bool multi = GetWindowLongW(hwnd(), GWL_STYLE) & LBS_EXTENDEDSEL;
    return static_cast<int>(SendMessageW(hwnd(), multi ? LB_GETCARETINDEX : LB_GETCURSEL, 0, 0));
}
void ListBox::SetListIndex(int index) const {
    if (GetWindowLongW(hwnd(), GWL_STYLE) & LBS_EXTENDEDSEL)
        SendMessageW(hwnd(), LB_SETCARETINDEX, static_cast<WPARAM>(index), FALSE);
    else
        SendMessageW(hwnd(), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    ref_.info->form->Notify(*ref_.info, Event::Click);
}
bool ListBox::Selected(int index) const { return SendMessageW(hwnd(), LB_GETSEL, static_cast<WPARAM>(index), 0) > 0; }
void ListBox::SetSelected(int index, bool selected) const {
    if (GetWindowLongW(hwnd(), GWL_STYLE) & LBS_EXTENDEDSEL)
        SendMessageW(hwnd(), LB_SETSEL, selected, index);
    else
        SendMessageW(hwnd(), LB_SETCURSEL, selected ? static_cast<WPARAM>(index) : static_cast<WPARAM>(-1), 0);
}
int ListBox::SelCount() const {
    const LRESULT count = SendMessageW(hwnd(), LB_GETSELCOUNT, 0, 0);
    if (count != LB_ERR) return static_cast<int>(count);
    return ListIndex() >= 0 ? 1 : 0;  // a single-selection list has no count of its own
}
namespace {
// The list box's own window procedure, past the subclasses.
LRESULT ClassProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    const auto proc = reinterpret_cast<WNDPROC>(GetClassLongPtrW(hwnd, GCLP_WNDPROC));
    return CallWindowProcW(proc, hwnd, msg, wp, lp);
}

// True when the texts follow the sorted list's own order (its locale, case ignored) behind the
// items it holds, so they can be appended without the list's search for each place.
bool InListOrder(HWND hwnd, const std::vector<std::wstring>& texts) {
    if (!(GetWindowLongW(hwnd, GWL_STYLE) & LBS_SORT)) return false;
    const auto locale = static_cast<LCID>(ClassProc(hwnd, LB_GETLOCALE, 0, 0));
    auto inOrder = [&](const std::wstring& a, const std::wstring& b) {
        return CompareStringW(locale, NORM_IGNORECASE, a.c_str(), -1, b.c_str(), -1) != CSTR_GREATER_THAN;
    };
    const int count = static_cast<int>(ClassProc(hwnd, LB_GETCOUNT, 0, 0));
    if (count > 0 && !texts.empty()) {
        const LRESULT n = ClassProc(hwnd, LB_GETTEXTLEN, static_cast<WPARAM>(count - 1), 0);
        std::wstring last(static_cast<size_t>(std::max<LRESULT>(n, 0)) + 1, L'\0');
        ClassProc(hwnd, LB_GETTEXT, static_cast<WPARAM>(count - 1), reinterpret_cast<LPARAM>(last.data()));
        last.resize(static_cast<size_t>(std::max<LRESULT>(n, 0)));
        if (!inOrder(last, texts.front())) return false;
    }
    for (size_t i = 1; i < texts.size(); ++i)
        if (!inOrder(texts[i - 1], texts[i])) return false;
    return true;
}
}  // namespace

void ListBox::AddItems(const std::vector<std::wstring>& texts) const {
    SendMessageW(hwnd(), WM_SETREDRAW, FALSE, 0);
    const bool append = InListOrder(hwnd(), texts);
    for (const auto& text : texts)
        ClassProc(hwnd(), append ? LB_INSERTSTRING : LB_ADDSTRING, append ? static_cast<WPARAM>(-1) : 0,
                  reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageW(hwnd(), WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hwnd(), nullptr, TRUE);
}

std::vector<std::wstring> ListBox::Items() const {
    const int count = static_cast<int>(ClassProc(hwnd(), LB_GETCOUNT, 0, 0));
    std::vector<std::wstring> items;
    items.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        const LRESULT n = ClassProc(hwnd(), LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
        std::wstring text(static_cast<size_t>(std::max<LRESULT>(n, 0)) + 1, L'\0');
        ClassProc(hwnd(), LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<size_t>(std::max<LRESULT>(n, 0)));
        items.push_back(std::move(text));
    }
    return items;
}

int ComboBox::AddItem(const std::wstring& text) const {
    return static_cast<int>(SendMessageW(hwnd(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
}
void ComboBox::ReserveItems(int count, int charsPerItem) const {
    SendMessageW(hwnd(), CB_INITSTORAGE, static_cast<WPARAM>(count),
                 static_cast<LPARAM>(count) * (charsPerItem + 1) * static_cast<LPARAM>(sizeof(wchar_t)));
}
void ComboBox::SetRedraw(bool redraw) const { SendMessageW(hwnd(), WM_SETREDRAW, redraw, 0); }
void ComboBox::RemoveItem(int index) const { SendMessageW(hwnd(), CB_DELETESTRING, static_cast<WPARAM>(index), 0); }
void ComboBox::Clear() const { SendMessageW(hwnd(), CB_RESETCONTENT, 0, 0); }
int ComboBox::ListCount() const { return static_cast<int>(SendMessageW(hwnd(), CB_GETCOUNT, 0, 0)); }
std::wstring ComboBox::List(int index) const { return ItemText(hwnd(), CB_GETLBTEXTLEN, CB_GETLBTEXT, index); }
int ComboBox::ListIndex() const { return static_cast<int>(SendMessageW(hwnd(), CB_GETCURSEL, 0, 0)); }
void ComboBox::SetListIndex(int index) const {
    SendMessageW(hwnd(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    ref_.info->form->Notify(*ref_.info, Event::Click);
}

}  // namespace platform
