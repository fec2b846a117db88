#include "platform/forms/Controls.h"

#include "platform/forms/Form.h"
#include "platform/forms/FormInternals.h"
#include "platform/forms/Runtime.h"
#include "platform/forms/WindowClasses.h"

#include <commctrl.h>
#include <richedit.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace platform {
namespace {

std::wstring WindowText(HWND hwnd) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

RECT RectInParent(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

std::wstring ItemText(HWND hwnd, UINT lenMsg, UINT textMsg, int index) {
    const LRESULT n = SendMessageW(hwnd, lenMsg, static_cast<WPARAM>(index), 0);
    if (n < 0) return {};
    std::wstring text(static_cast<size_t>(n) + 1, L'\0');
    SendMessageW(hwnd, textMsg, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(n));
    return text;
}

// The caption of a list-view column or a tab (Item: LVCOLUMNW or TCITEMW, which share these fields).
template <class Item>
std::wstring CaptionOf(HWND hwnd, UINT getMsg, UINT textMask, int position) {
    wchar_t buffer[260] = {};
    Item item{};
    item.mask = textMask;
    item.pszText = buffer;
    item.cchTextMax = 260;
    SendMessageW(hwnd, getMsg, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(&item));
    return buffer;
}

template <class Item>
void SetCaptionOf(HWND hwnd, UINT setMsg, UINT textMask, int position, const std::wstring& caption) {
    Item item{};
    item.mask = textMask;
    item.pszText = const_cast<wchar_t*>(caption.c_str());
    SendMessageW(hwnd, setMsg, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(&item));
}

}  // namespace

// ---- Control ----

HWND ControlRef::hwnd() const { return info->hwnd; }
Kind ControlRef::kind() const { return info->kind; }

const std::wstring& Control::Name() const { return ref_.info->name; }
int Control::Index() const { return ref_.info->index; }
std::wstring Control::ToolTip() const { return ref_.info->toolTip; }

float Control::Tpp(bool horizontal) const {
    return horizontal ? ref_.info->form->TwipsPerPixelX() : ref_.info->form->TwipsPerPixelY();
}

std::wstring Control::Text() const { return WindowText(hwnd()); }
void Control::SetText(const std::wstring& text) const { SetWindowTextW(hwnd(), text.c_str()); }
bool Control::Enabled() const { return IsWindowEnabled(hwnd()); }
void Control::SetEnabled(bool enabled) const {
    EnableWindow(hwnd(), enabled);
    InvalidateRect(hwnd(), nullptr, TRUE);
}
bool Control::Visible() const { return (GetWindowLongW(hwnd(), GWL_STYLE) & WS_VISIBLE) != 0; }
void Control::SetVisible(bool visible) const { ShowWindow(hwnd(), visible ? SW_SHOWNA : SW_HIDE); }
void Control::SetFocus() const { ::SetFocus(hwnd()); }
float Control::Left() const { return static_cast<float>(RectInParent(hwnd()).left) * Tpp(true); }
float Control::Top() const { return static_cast<float>(RectInParent(hwnd()).top) * Tpp(false); }
float Control::Width() const {
    const RECT r = RectInParent(hwnd());
    return static_cast<float>(r.right - r.left) * Tpp(true);
}
float Control::Height() const {
    const RECT r = RectInParent(hwnd());
    return static_cast<float>(r.bottom - r.top) * Tpp(false);
}
void Control::Move(float left, float top) const {
    SetWindowPos(hwnd(), nullptr, TwipsToPixels(left, Tpp(true)), TwipsToPixels(top, Tpp(false)), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
void Control::Move(float left, float top, float width, float height) const {
    SetWindowPos(hwnd(), nullptr, TwipsToPixels(left, Tpp(true)), TwipsToPixels(top, Tpp(false)),
                 TwipsToPixels(width, Tpp(true)), TwipsToPixels(height, Tpp(false)), SWP_NOZORDER | SWP_NOACTIVATE);
}
void Control::ZOrderTop() const {
    SetWindowPos(hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    InvalidateRect(hwnd(), nullptr, TRUE);
}
void Control::SetToolTip(const std::wstring& text) const { ref_.info->form->SetToolTip(*ref_.info, text); }

void Control::SetFont(const std::wstring& face, int points, bool bold, bool italic, bool underline) const {
    HFONT font = FontOf(face, points, bold, italic, underline);
    SendMessageW(hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}
float Control::FontSize() const {
    HFONT font = Font();
    LOGFONTW lf{};
    if (!font || !GetObjectW(font, sizeof lf, &lf)) return 0;
    HDC dc = GetDC(nullptr);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(nullptr, dc);
    return static_cast<float>(std::abs(lf.lfHeight)) * 72.0f / static_cast<float>(dpi);
}
HFONT Control::Font() const { return reinterpret_cast<HFONT>(SendMessageW(hwnd(), WM_GETFONT, 0, 0)); }
void Control::Refresh() const {
    RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// ---- Button, check box, option button ----

void Button::Press() const { ref_.info->form->Notify(*ref_.info, Event::Click); }
void Button::SetPicture(HBITMAP picture) const {
    SetWindowLongPtrW(hwnd(), GWL_STYLE, GetWindowLongPtrW(hwnd(), GWL_STYLE) | BS_BITMAP);
    SendMessageW(hwnd(), BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture));
}
void Button::SetPicture(HICON picture) const {
    SetWindowLongPtrW(hwnd(), GWL_STYLE, GetWindowLongPtrW(hwnd(), GWL_STYLE) | BS_ICON);
    SendMessageW(hwnd(), BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(picture));
}

int CheckBox::Value() const { return static_cast<int>(SendMessageW(hwnd(), BM_GETCHECK, 0, 0)); }
void CheckBox::SetValue(int value) const {
    if (Value() == value) return;
    SendMessageW(hwnd(), BM_SETCHECK, static_cast<WPARAM>(value), 0);
    ref_.info->lastValue = value;
    ref_.info->form->Notify(*ref_.info, Event::Click);
}

bool OptionButton::Value() const { return SendMessageW(hwnd(), BM_GETCHECK, 0, 0) == BST_CHECKED; }
void OptionButton::SetValue(bool value) const {
    if (Value() == value) return;
    if (value) {
        // Clear the other buttons of the same group (same container), as a click would.
        HWND parent = GetParent(hwnd());
        for (HWND h = GetWindow(parent, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
            if (h == hwnd()) continue;
            if ((GetWindowLongW(h, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
                SendMessageW(h, BM_SETCHECK, BST_UNCHECKED, 0);
        }
    }
    SendMessageW(hwnd(), BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
    ref_.info->lastValue = value ? BST_CHECKED : BST_UNCHECKED;
    if (value) ref_.info->form->Notify(*ref_.info, Event::Click);
}

// ---- Text box ----

void TextBox::SetMaxLength(int length) const { SendMessageW(hwnd(), EM_SETLIMITTEXT, static_cast<WPARAM>(length), 0); }
int TextBox::SelStart() const {
    DWORD start = 0, end = 0;
    SendMessageW(hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return static_cast<int>(start);
}
int TextBox::SelLength() const {
    DWORD start = 0, end = 0;
    SendMessageW(hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return static_cast<int>(end - start);
}
void TextBox::SetSel(int start, int length) const {
    SendMessageW(hwnd(), EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(start + length));
    SendMessageW(hwnd(), EM_SCROLLCARET, 0, 0);
}
std::wstring TextBox::SelText() const {
    const std::wstring text = Text();
    const auto start = static_cast<size_t>(SelStart());
    return start <= text.size() ? text.substr(start, static_cast<size_t>(SelLength())) : std::wstring();
}
void TextBox::ReplaceSel(const std::wstring& text) const {
    SendMessageW(hwnd(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}
void TextBox::SetLocked(bool locked) const { SendMessageW(hwnd(), EM_SETREADONLY, locked, 0); }

// ---- List box ----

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

// ---- Combo box ----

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

// ---- List view ----

void ListView::AddColumn(const std::wstring& text, float widthTwips, Align align) const {
    LVCOLUMNW col{};
    col.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_SUBITEM;
    col.fmt = align == AlignRight ? LVCFMT_RIGHT : align == AlignCenter ? LVCFMT_CENTER : LVCFMT_LEFT;
    col.cx = TwipsToPixels(widthTwips, Tpp(true));
    col.pszText = const_cast<wchar_t*>(text.c_str());
    const int n = ColumnCount();
    col.iSubItem = n;
    SendMessageW(hwnd(), LVM_INSERTCOLUMNW, static_cast<WPARAM>(n), reinterpret_cast<LPARAM>(&col));
}
int ListView::ColumnCount() const {
    HWND header = reinterpret_cast<HWND>(SendMessageW(hwnd(), LVM_GETHEADER, 0, 0));
    return header ? static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
}
float ListView::ColumnWidth(int column) const {
    return static_cast<float>(SendMessageW(hwnd(), LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column - 1), 0)) * Tpp(true);
}
std::wstring ListView::ColumnText(int column) const {
    return CaptionOf<LVCOLUMNW>(hwnd(), LVM_GETCOLUMNW, LVCF_TEXT, column - 1);
}
void ListView::SetColumnText(int column, const std::wstring& text) const {
    SetCaptionOf<LVCOLUMNW>(hwnd(), LVM_SETCOLUMNW, LVCF_TEXT, column - 1, text);
}
int ListView::Count() const { return static_cast<int>(SendMessageW(hwnd(), LVM_GETITEMCOUNT, 0, 0)); }
int ListView::Add(const std::wstring& text, intptr_t tag) const { return Insert(Count() + 1, text, tag); }
int ListView::Insert(int at, const std::wstring& text, intptr_t tag) const {
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = at - 1;
    item.pszText = const_cast<wchar_t*>(text.c_str());
    item.lParam = tag;
    return static_cast<int>(SendMessageW(hwnd(), LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item))) + 1;
}
void ListView::Remove(int item) const { SendMessageW(hwnd(), LVM_DELETEITEM, static_cast<WPARAM>(item - 1), 0); }
void ListView::Clear() const { SendMessageW(hwnd(), LVM_DELETEALLITEMS, 0, 0); }
std::wstring ListView::Text(int item, int column) const {
    std::wstring text(256, L'\0');
    for (;;) {
        LVITEMW lv{};
        lv.iSubItem = column - 1;
        lv.pszText = text.data();
        lv.cchTextMax = static_cast<int>(text.size());
        const auto n = static_cast<size_t>(
            SendMessageW(hwnd(), LVM_GETITEMTEXTW, static_cast<WPARAM>(item - 1), reinterpret_cast<LPARAM>(&lv)));
        if (n + 1 < text.size()) {
            text.resize(n);
            return text;
        }
        text.resize(text.size() * 2);
    }
}
void ListView::SetText(int item, int column, const std::wstring& text) const {
    LVITEMW lv{};
    lv.iSubItem = column - 1;
    lv.pszText = const_cast<wchar_t*>(text.c_str());
    SendMessageW(hwnd(), LVM_SETITEMTEXTW, static_cast<WPARAM>(item - 1), reinterpret_cast<LPARAM>(&lv));
}
intptr_t ListView::Tag(int item) const {
    LVITEMW lv{};
    lv.mask = LVIF_PARAM;
    lv.iItem = item - 1;
    SendMessageW(hwnd(), LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&lv));
    return lv.lParam;
}
bool ListView::Selected(int item) const {
    return SendMessageW(hwnd(), LVM_GETITEMSTATE, static_cast<WPARAM>(item - 1), LVIS_SELECTED) & LVIS_SELECTED;
}
void ListView::SetSelected(int item, bool selected) const {
    LVITEMW lv{};
    lv.stateMask = LVIS_SELECTED;
    lv.state = selected ? LVIS_SELECTED : 0;
    SendMessageW(hwnd(), LVM_SETITEMSTATE, static_cast<WPARAM>(item - 1), reinterpret_cast<LPARAM>(&lv));
}
int ListView::SelectedCount() const { return static_cast<int>(SendMessageW(hwnd(), LVM_GETSELECTEDCOUNT, 0, 0)); }
std::vector<int> ListView::SelectedItems() const {
    std::vector<int> items;
    for (int i = -1;
         (i = static_cast<int>(SendMessageW(hwnd(), LVM_GETNEXTITEM, static_cast<WPARAM>(i), LVNI_SELECTED))) >= 0;)
        items.push_back(i + 1);
    return items;
}
void ListView::SetAllSelected(bool selected) const { SetSelected(0, selected); }  // item -1 of the message: all
bool ListView::Checked(int item) const {
    const auto state = SendMessageW(hwnd(), LVM_GETITEMSTATE, static_cast<WPARAM>(item - 1), LVIS_STATEIMAGEMASK);
    return ((state & LVIS_STATEIMAGEMASK) >> 12) == 2;
}
void ListView::SetChecked(int item, bool checked) const {
    LVITEMW lv{};
    lv.stateMask = LVIS_STATEIMAGEMASK;
    lv.state = INDEXTOSTATEIMAGEMASK(checked ? 2 : 1);
    SendMessageW(hwnd(), LVM_SETITEMSTATE, static_cast<WPARAM>(item - 1), reinterpret_cast<LPARAM>(&lv));
}
int ListView::SelectedItem() const {
    return static_cast<int>(SendMessageW(hwnd(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED)) + 1;
}
void ListView::SetSelectedItem(int item) const {
    LVITEMW lv{};
    lv.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    lv.state = 0;
    SendMessageW(hwnd(), LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&lv));
    if (item < 1) return;
    lv.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(hwnd(), LVM_SETITEMSTATE, static_cast<WPARAM>(item - 1), reinterpret_cast<LPARAM>(&lv));
}
int ListView::TopItem() const { return static_cast<int>(SendMessageW(hwnd(), LVM_GETTOPINDEX, 0, 0)) + 1; }
int ListView::VisibleCount() const { return static_cast<int>(SendMessageW(hwnd(), LVM_GETCOUNTPERPAGE, 0, 0)); }
int ListView::HitTest(float xTwips, float yTwips) const {
    LVHITTESTINFO hit{};
    hit.pt = POINT{TwipsToPixels(xTwips, Tpp(true)), TwipsToPixels(yTwips, Tpp(false))};
    return static_cast<int>(SendMessageW(hwnd(), LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit))) + 1;
}
namespace {
struct SortContext {
    const ListView* view;
    int column;
    bool ascending;
};
int CALLBACK CompareRows(LPARAM a, LPARAM b, LPARAM ctx) {
    const auto* c = reinterpret_cast<const SortContext*>(ctx);
    const std::wstring ta = c->view->Text(static_cast<int>(a) + 1, c->column);
    const std::wstring tb = c->view->Text(static_cast<int>(b) + 1, c->column);
    const int r = lstrcmpiW(ta.c_str(), tb.c_str());
    return c->ascending ? r : -r;
}
}  // namespace
void ListView::Sort(int column, bool ascending) const {
    SortContext ctx{this, column, ascending};
    SendMessageW(hwnd(), LVM_SORTITEMSEX, reinterpret_cast<WPARAM>(&ctx), reinterpret_cast<LPARAM>(CompareRows));
}
void ListView::SetRedraw(bool redraw) const {
    SendMessageW(hwnd(), WM_SETREDRAW, redraw, 0);
    if (redraw) InvalidateRect(hwnd(), nullptr, TRUE);
}
void ListView::SetItemSource(std::function<std::wstring(int, int)> source) const {
    ref_.info->itemText = std::move(source);
}
void ListView::RedrawItems(int first, int last) const {
    SendMessageW(hwnd(), LVM_REDRAWITEMS, static_cast<WPARAM>(first - 1), last - 1);
}
void ListView::SetItemCount(int count) const { SendMessageW(hwnd(), LVM_SETITEMCOUNT, static_cast<WPARAM>(count), 0); }

// ---- Status bar, progress bar, slider, tab strip ----

void StatusBar::SetPanels(const std::vector<float>& widthsTwips) const {
    std::vector<int> edges;
    int x = 0;
    for (float w : widthsTwips) {
        x = w < 0 ? -1 : x + TwipsToPixels(w, Tpp(true));
        edges.push_back(x);
    }
    SendMessageW(hwnd(), SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
}
std::wstring StatusBar::PanelText(int panel) const {
    const auto n = LOWORD(SendMessageW(hwnd(), SB_GETTEXTLENGTHW, static_cast<WPARAM>(panel - 1), 0));
    std::wstring text(static_cast<size_t>(n) + 1, L'\0');
    SendMessageW(hwnd(), SB_GETTEXTW, static_cast<WPARAM>(panel - 1), reinterpret_cast<LPARAM>(text.data()));
    text.resize(n);
    return text;
}
void StatusBar::SetPanelText(int panel, const std::wstring& text) const {
    SendMessageW(hwnd(), SB_SETTEXTW, static_cast<WPARAM>(panel - 1), reinterpret_cast<LPARAM>(text.c_str()));
}

std::wstring StatusBar::PanelToolTip(int panel) const {
    wchar_t buffer[512] = {};
    SendMessageW(hwnd(), SB_GETTIPTEXTW, MAKEWPARAM(panel - 1, std::size(buffer)), reinterpret_cast<LPARAM>(buffer));
    return buffer;
}
void StatusBar::SetPanelToolTip(int panel, const std::wstring& text) const {
    SendMessageW(hwnd(), SB_SETTIPTEXTW, static_cast<WPARAM>(panel - 1), reinterpret_cast<LPARAM>(text.c_str()));
}

void ProgressBar::SetRange(int min, int max) const {
    SendMessageW(hwnd(), PBM_SETRANGE32, static_cast<WPARAM>(min), max);
}
int ProgressBar::Value() const { return static_cast<int>(SendMessageW(hwnd(), PBM_GETPOS, 0, 0)); }
void ProgressBar::SetValue(int value) const { SendMessageW(hwnd(), PBM_SETPOS, static_cast<WPARAM>(value), 0); }

void Slider::SetRange(int min, int max) const {
    SendMessageW(hwnd(), TBM_SETRANGEMIN, FALSE, min);
    SendMessageW(hwnd(), TBM_SETRANGEMAX, TRUE, max);
}
int Slider::Max() const { return static_cast<int>(SendMessageW(hwnd(), TBM_GETRANGEMAX, 0, 0)); }
int Slider::Value() const { return static_cast<int>(SendMessageW(hwnd(), TBM_GETPOS, 0, 0)); }
void Slider::SetValue(int value) const {
    SendMessageW(hwnd(), TBM_SETPOS, TRUE, value);
    const int now = Value();
    if (now == ref_.info->lastValue) return;
    ref_.info->lastValue = now;
    ref_.info->form->Notify(*ref_.info, Event::Change);
}
void Slider::SetLargeChange(int step) const { SendMessageW(hwnd(), TBM_SETPAGESIZE, 0, step); }
void Slider::SetTickFrequency(int ticks) const { SendMessageW(hwnd(), TBM_SETTICFREQ, static_cast<WPARAM>(ticks), 0); }

int TabStrip::Count() const { return static_cast<int>(SendMessageW(hwnd(), TCM_GETITEMCOUNT, 0, 0)); }
std::wstring TabStrip::TabCaption(int tab) const {
    return CaptionOf<TCITEMW>(hwnd(), TCM_GETITEMW, TCIF_TEXT, tab - 1);
}
int TabStrip::SelectedTab() const { return static_cast<int>(SendMessageW(hwnd(), TCM_GETCURSEL, 0, 0)) + 1; }
void TabStrip::SetSelectedTab(int tab) const {
    if (SelectedTab() == tab) return;
    SendMessageW(hwnd(), TCM_SETCURSEL, static_cast<WPARAM>(tab - 1), 0);
    ref_.info->form->Notify(*ref_.info, Event::Click);
}
void TabStrip::SetTabCaption(int tab, const std::wstring& caption) const {
    SetCaptionOf<TCITEMW>(hwnd(), TCM_SETITEMW, TCIF_TEXT, tab - 1, caption);
}
void TabStrip::SetTabToolTip(int tab, const std::wstring& text) const {
    auto tips = reinterpret_cast<HWND>(SendMessageW(hwnd(), TCM_GETTOOLTIPS, 0, 0));
    if (!tips) {
        tips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd(), nullptr,
                               GetModuleHandleW(nullptr), nullptr);
        SendMessageW(hwnd(), TCM_SETTOOLTIPS, reinterpret_cast<WPARAM>(tips), 0);
    }
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = hwnd();
    tool.uId = static_cast<UINT_PTR>(tab);
    SendMessageW(tips, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(hwnd(), TCM_GETITEMRECT, static_cast<WPARAM>(tab - 1), reinterpret_cast<LPARAM>(&tool.rect));
    tool.lpszText = const_cast<wchar_t*>(text.c_str());  // the tool tip keeps a copy
    SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}
std::wstring TabStrip::TabToolTip(int tab) const {
    const auto tips = reinterpret_cast<HWND>(SendMessageW(hwnd(), TCM_GETTOOLTIPS, 0, 0));
    if (!tips) return {};
    wchar_t text[256] = {};
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = hwnd();
    tool.uId = static_cast<UINT_PTR>(tab);
    tool.lpszText = text;
    SendMessageW(tips, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
    return text;
}

RECT TabStrip::PageArea() const {
    RECT area{};
    GetClientRect(hwnd(), &area);
    SendMessageW(hwnd(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    return area;
}
void TabStrip::SetTabPadding(float twipsX, float twipsY) const {
    SendMessageW(hwnd(), TCM_SETPADDING, 0,
                 MAKELPARAM(TwipsToPixels(twipsX, Tpp(true)), TwipsToPixels(twipsY, Tpp(false))));
    // The tabs are measured again when the font is set.
    SendMessageW(hwnd(), WM_SETFONT, static_cast<WPARAM>(SendMessageW(hwnd(), WM_GETFONT, 0, 0)), TRUE);
}

// ---- Pictures, images, rich text ----

void PictureBox::SetBackColor(COLORREF color) const {
    SetPropW(hwnd(), L"PandrelBackColor", reinterpret_cast<HANDLE>(static_cast<intptr_t>(color)));
    SetPropW(hwnd(), L"PandrelHasBackColor", reinterpret_cast<HANDLE>(1));
    InvalidateRect(hwnd(), nullptr, TRUE);
}

namespace {
void SetImage(HWND hwnd, LONG type, UINT imageType, HANDLE image) {
    const LONG style = GetWindowLongW(hwnd, GWL_STYLE) & ~SS_TYPEMASK;
    SetWindowLongW(hwnd, GWL_STYLE, style | type);
    SendMessageW(hwnd, STM_SETIMAGE, imageType, reinterpret_cast<LPARAM>(image));
    if (image) return;
    // An image control without its image paints nothing, so the old picture stayed on screen;
    // as an empty label it paints its background.
    SetWindowLongW(hwnd, GWL_STYLE, style | SS_LEFT);
    InvalidateRect(hwnd, nullptr, TRUE);
}
}  // namespace

void ImageBox::SetIcon(HICON icon) const { SetImage(hwnd(), SS_ICON, IMAGE_ICON, icon); }
HICON ImageBox::Icon() const { return reinterpret_cast<HICON>(SendMessageW(hwnd(), STM_GETIMAGE, IMAGE_ICON, 0)); }
void ImageBox::SetBitmap(HBITMAP bitmap) const { SetImage(hwnd(), SS_BITMAP, IMAGE_BITMAP, bitmap); }

namespace {
struct StreamSource {
    const std::string* bytes;
    size_t offset;
};
DWORD CALLBACK StreamIn(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* read) {
    auto* src = reinterpret_cast<StreamSource*>(cookie);
    const size_t n = std::min(static_cast<size_t>(size), src->bytes->size() - src->offset);
    memcpy(buffer, src->bytes->data() + src->offset, n);
    src->offset += n;
    *read = static_cast<LONG>(n);
    return 0;
}
}  // namespace

bool RichTextBox::LoadFile(const std::wstring& path) const {
    std::string bytes;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    bool ok = file != INVALID_HANDLE_VALUE;
    if (ok) {
        char buffer[65536];
        DWORD n = 0;
        while ((ok = ReadFile(file, buffer, sizeof buffer, &n, nullptr)) && n > 0) bytes.append(buffer, n);
        CloseHandle(file);
    }
    if (!ok) bytes.clear();
    SetTextRTF(bytes);
    return ok;
}

void RichTextBox::SetTextRTF(const std::string& rtf) const {
    StreamSource src{&rtf, 0};
    EDITSTREAM es{reinterpret_cast<DWORD_PTR>(&src), 0, StreamIn};
    const bool isRtf = rtf.rfind("{\\rtf", 0) == 0;
    SendMessageW(hwnd(), EM_STREAMIN, isRtf ? SF_RTF : SF_TEXT, reinterpret_cast<LPARAM>(&es));
}

void RichTextBox::SetRightMargin(float twips) const {
    // The width is measured on the screen; a device context only names that reference.
    HDC screen = GetDC(nullptr);
    SendMessageW(hwnd(), EM_SETTARGETDEVICE, reinterpret_cast<WPARAM>(screen), static_cast<LPARAM>(twips));
    ReleaseDC(nullptr, screen);
}

// ---- Timer ----

bool Timer::Enabled() const { return ref_.info->timerEnabled; }
int Timer::Interval() const { return ref_.info->timerInterval; }

void Timer::SetEnabled(bool enabled) const {
    ControlInfo& c = *ref_.info;
    HWND form = c.form->hwnd();
    if (c.timerEnabled && form) KillTimer(form, static_cast<UINT_PTR>(c.id));
    c.timerEnabled = enabled;
    if (enabled && c.timerInterval > 0 && form)
        SetTimer(form, static_cast<UINT_PTR>(c.id), static_cast<UINT>(c.timerInterval), nullptr);
}
void Timer::SetInterval(int ms) const {
    ref_.info->timerInterval = ms;
    SetEnabled(ref_.info->timerEnabled);
}
void Timer::Restart() const {
    SetEnabled(false);
    SetEnabled(true);
}

// ---- Menu entries ----

bool MenuItem::Checked() const {
    return GetMenuState(info_->owner, static_cast<UINT>(info_->id), MF_BYCOMMAND) & MF_CHECKED;
}
void MenuItem::SetChecked(bool checked) const {
    CheckMenuItem(info_->owner, static_cast<UINT>(info_->id), MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}
bool MenuItem::Enabled() const {
    return !(GetMenuState(info_->owner, static_cast<UINT>(info_->id), MF_BYCOMMAND) & MF_GRAYED);
}
void MenuItem::SetEnabled(bool enabled) const {
    EnableMenuItem(info_->owner, static_cast<UINT>(info_->id), MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
    if (form_->hwnd()) DrawMenuBar(form_->hwnd());
}
std::wstring MenuItem::Caption() const {
    wchar_t buffer[260] = {};
    GetMenuStringW(info_->owner, static_cast<UINT>(info_->id), buffer, 260, MF_BYCOMMAND);
    return buffer;
}
void MenuItem::SetCaption(const std::wstring& caption) const {
    ModifyMenuW(info_->owner, static_cast<UINT>(info_->id), MF_BYCOMMAND | MF_STRING, static_cast<UINT_PTR>(info_->id),
                caption.c_str());
}
int MenuItem::Id() const { return info_->id; }

}  // namespace platform
