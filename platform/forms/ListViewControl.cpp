// The list view.
#include "platform/forms/Controls.h"
#include "platform/forms/ControlHelpers.h"
#include "platform/forms/FormInternals.h"
#include "platform/forms/Runtime.h"

#include <commctrl.h>

namespace platform {

using namespace detail;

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

}  // namespace platform
