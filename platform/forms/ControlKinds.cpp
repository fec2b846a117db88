#include "platform/forms/ControlKinds.h"

#include "platform/forms/FormInternals.h"
#include "platform/forms/Runtime.h"
#include "platform/forms/WindowClasses.h"

#include <commctrl.h>
#include <richedit.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

const wchar_t* RichEditClass() {
    static const wchar_t* name = [] {
        if (LoadLibraryW(L"Msftedit.dll")) return MSFTEDIT_CLASS;
        LoadLibraryW(L"riched20.dll");
        return RICHEDIT_CLASSW;
    }();
    return name;
}

// ---- How each kind's window is made ----

void ButtonWindow(const ControlLayout& row, WindowRecipe& w) {
    w.cls = L"BUTTON";
    w.style |= (row.style & Style::Default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | w.tabStop;
}

void LabelWindow(const ControlLayout& row, WindowRecipe& w) {
    const unsigned st = row.style;
    w.style |= (st & Style::AlignCenter ? SS_CENTER : st & Style::AlignRight ? SS_RIGHT : SS_LEFT) | SS_NOTIFY;
    if (st & Style::NoPrefix) w.style |= SS_NOPREFIX;
    if (st & Style::Border) w.style |= WS_BORDER;
}

// Frames and picture boxes hold controls of their own.
void FrameWindow(const ControlLayout&, WindowRecipe& w) {
    w.cls = kContainerClass;
    w.style |= WS_CLIPSIBLINGS;
    w.exStyle |= WS_EX_CONTROLPARENT;
}

void PictureBoxWindow(const ControlLayout& row, WindowRecipe& w) {
    FrameWindow(row, w);
    if (!(row.style & Style::NoBorder)) w.exStyle |= WS_EX_CLIENTEDGE;
}

void TextBoxWindow(const ControlLayout& row, WindowRecipe& w) {
    const unsigned st = row.style;
    w.cls = L"EDIT";
    w.exStyle |= WS_EX_CLIENTEDGE;
    w.style |= w.tabStop | ES_AUTOHSCROLL;
    if (st & Style::MultiLine) w.style |= ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL;
    if (st & Style::VScroll) w.style |= WS_VSCROLL;
    if (st & Style::HScroll)
        w.style |= WS_HSCROLL;
    else if (st & Style::MultiLine)
        w.style &= ~ES_AUTOHSCROLL;  // word wrap
    if (st & Style::ReadOnly) w.style |= ES_READONLY;
    if (st & Style::Password) w.style |= ES_PASSWORD;
    if (st & Style::AlignRight) w.style |= ES_RIGHT;
}

void CheckBoxWindow(const ControlLayout& row, WindowRecipe& w) {
    w.cls = L"BUTTON";
    w.style |= BS_AUTOCHECKBOX | w.tabStop;
    if (row.style & Style::MultiLine) w.style |= BS_MULTILINE;  // a long caption wraps
}

void OptionButtonWindow(const ControlLayout&, WindowRecipe& w) {
    w.cls = L"BUTTON";
    w.style |= BS_AUTORADIOBUTTON | (w.firstOption ? WS_TABSTOP : 0);
}

void ComboBoxWindow(const ControlLayout& row, WindowRecipe& w) {
    w.cls = L"COMBOBOX";
    w.style |=
        (row.style & Style::DropDownList ? CBS_DROPDOWNLIST : CBS_DROPDOWN) | CBS_AUTOHSCROLL | WS_VSCROLL | w.tabStop;
    if (row.style & Style::Sorted) w.style |= CBS_SORT;
}

void ListBoxWindow(const ControlLayout& row, WindowRecipe& w) {
    w.cls = L"LISTBOX";
    w.exStyle |= WS_EX_CLIENTEDGE;
    w.style |= LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | w.tabStop;
    if (row.style & Style::Sorted) w.style |= LBS_SORT;
    if (row.style & Style::MultiSelect) w.style |= LBS_EXTENDEDSEL;
}

void ListViewWindow(const ControlLayout& row, WindowRecipe& w) {
    w.cls = WC_LISTVIEWW;
    w.exStyle |= WS_EX_CLIENTEDGE;
    w.style |= LVS_REPORT | LVS_SHOWSELALWAYS | w.tabStop;
    if (!(row.style & Style::MultiSelect)) w.style |= LVS_SINGLESEL;
    if (row.style & Style::OwnerData) w.style |= LVS_OWNERDATA;
}

void StatusBarWindow(const ControlLayout&, WindowRecipe& w) {
    w.cls = STATUSCLASSNAMEW;
    w.style |= SBARS_TOOLTIPS;
}

void ProgressBarWindow(const ControlLayout&, WindowRecipe& w) { w.cls = PROGRESS_CLASSW; }

void SliderWindow(const ControlLayout& row, WindowRecipe& w) {
    w.cls = TRACKBAR_CLASSW;
    w.style |= TBS_AUTOTICKS | (row.style & Style::Vertical ? TBS_VERT : TBS_HORZ) | w.tabStop;
}

void TabStripWindow(const ControlLayout&, WindowRecipe& w) {
    w.cls = WC_TABCONTROLW;
    w.style |= WS_CLIPSIBLINGS | w.tabStop;
    w.text = L"";
}

void ImageWindow(const ControlLayout&, WindowRecipe& w) {
    w.style |= SS_NOTIFY | SS_CENTERIMAGE;
    w.text = L"";
}

void RichTextWindow(const ControlLayout& row, WindowRecipe& w) {
    w.cls = RichEditClass();
    w.exStyle |= WS_EX_CLIENTEDGE;
    w.style |= ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | w.tabStop;
    if (row.style & Style::ReadOnly) w.style |= ES_READONLY;
}

// ---- What each kind sets up once its window exists ----

void FrameSetUp(HWND hwnd, const ControlLayout&) { SetPropW(hwnd, L"PandrelFrame", reinterpret_cast<HANDLE>(1)); }

void TextBoxSetUp(HWND hwnd, const ControlLayout& row) {
    if (row.value > 0) SendMessageW(hwnd, EM_SETLIMITTEXT, static_cast<WPARAM>(row.value), 0);
}

void ListViewSetUp(HWND hwnd, const ControlLayout& row) {
    DWORD lvex = LVS_EX_LABELTIP;
    if (row.style & Style::FullRowSelect) lvex |= LVS_EX_FULLROWSELECT;
    if (row.style & Style::Checkboxes) lvex |= LVS_EX_CHECKBOXES;
    if (row.style & Style::GridLines) lvex |= LVS_EX_GRIDLINES;
    SendMessageW(hwnd, LVM_SETEXTENDEDLISTVIEWSTYLE, lvex, lvex);
}

void SliderSetUp(HWND hwnd, const ControlLayout& row) {
    SendMessageW(hwnd, TBM_SETRANGE, TRUE, MAKELPARAM(0, row.value > 0 ? row.value : 10));
}

void ProgressBarSetUp(HWND hwnd, const ControlLayout&) { SendMessageW(hwnd, PBM_SETRANGE32, 0, 100); }

// The tab captions are separated by "|".
void TabStripSetUp(HWND hwnd, const ControlLayout& row) {
    std::wstring captions = row.caption;
    int n = 0;
    for (size_t start = 0; !captions.empty() && start <= captions.size();) {
        size_t bar = captions.find(L'|', start);
        if (bar == std::wstring::npos) bar = captions.size();
        std::wstring one = captions.substr(start, bar - start);
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = one.data();
        SendMessageW(hwnd, TCM_INSERTITEMW, static_cast<WPARAM>(n++), reinterpret_cast<LPARAM>(&item));
        start = bar + 1;
    }
}

void RichTextSetUp(HWND hwnd, const ControlLayout&) { SendMessageW(hwnd, EM_SETEVENTMASK, 0, ENM_CHANGE); }

// ---- Boxes that keep Enter ----

bool MultiLineWantsReturn(const ControlLayout& row) { return (row.style & Style::MultiLine) != 0; }
bool AlwaysWantsReturn(const ControlLayout&) { return true; }

// ---- Values kept to tell a change ----

int CheckValue(HWND hwnd) { return static_cast<int>(SendMessageW(hwnd, BM_GETCHECK, 0, 0)); }
int SliderValue(HWND hwnd) { return static_cast<int>(SendMessageW(hwnd, TBM_GETPOS, 0, 0)); }

// ---- Notifications ----

constexpr CommandEvent kButtonCommands[] = {{BN_CLICKED, Event::Click}};
constexpr CommandEvent kTextBoxCommands[] = {{EN_CHANGE, Event::Change}};
constexpr CommandEvent kListBoxCommands[] = {{LBN_SELCHANGE, Event::Click}, {LBN_DBLCLK, Event::DblClick}};
constexpr CommandEvent kComboBoxCommands[] = {
    {CBN_SELCHANGE, Event::Click}, {CBN_EDITCHANGE, Event::Change}, {CBN_DBLCLK, Event::DblClick}};

bool ListViewNotify(Form& form, ControlInfo& c, const NMHDR& hdr, LRESULT&) {
    const LPARAM lp = reinterpret_cast<LPARAM>(&hdr);
    switch (hdr.code) {
    case LVN_GETDISPINFOW: {
        auto& item = reinterpret_cast<NMLVDISPINFOW*>(lp)->item;
        if ((item.mask & LVIF_TEXT) && c.itemText && item.cchTextMax > 0) {
            const std::wstring text = c.itemText(item.iItem + 1, item.iSubItem + 1);
            const size_t n = std::min(text.size(), static_cast<size_t>(item.cchTextMax - 1));
            text.copy(item.pszText, n);
            item.pszText[n] = L'\0';
        }
        return true;
    }
    case LVN_COLUMNCLICK:
        form.Notify(c, Event::ColumnClick, {.number = reinterpret_cast<const NMLISTVIEW*>(lp)->iSubItem + 1});
        return true;
    case NM_CLICK: {
        const auto* ia = reinterpret_cast<const NMITEMACTIVATE*>(lp);
        if (ia->iItem >= 0) form.Notify(c, Event::ItemClick, {.number = ia->iItem + 1});
        form.Notify(c, Event::Click);
        return true;
    }
    case NM_DBLCLK: form.Notify(c, Event::DblClick); return true;
    case NM_RCLICK: {
        // The list view swallows the right button's release; report it from here.
        POINT pt;
        GetCursorPos(&pt);
        ScreenToClient(c.hwnd, &pt);
        form.Notify(c, Event::MouseUp,
                    {.shift = detail::ShiftState(),
                     .button = vbRightButton,
                     .x = static_cast<float>(pt.x) * form.TwipsPerPixelX(),
                     .y = static_cast<float>(pt.y) * form.TwipsPerPixelY()});
        return true;
    }
    case LVN_ITEMCHANGED: {
        const auto* lv = reinterpret_cast<const NMLISTVIEW*>(lp);
        const UINT changed = (lv->uChanged & LVIF_STATE) ? lv->uNewState ^ lv->uOldState : 0;
        if ((changed & LVIS_STATEIMAGEMASK) && lv->uOldState & LVIS_STATEIMAGEMASK)
            form.Notify(c, Event::ItemCheck, {.number = lv->iItem + 1});
        if (changed & LVIS_SELECTED) form.Notify(c, Event::SelectionChange);
        return true;
    }
    case LVN_ODSTATECHANGED:  // an owner-data list changed a range of rows at once (shift-click)
        form.Notify(c, Event::SelectionChange);
        return true;
    default: return false;
    }
}

bool TabStripNotify(Form& form, ControlInfo& c, const NMHDR& hdr, LRESULT&) {
    if (hdr.code != TCN_SELCHANGE) return false;
    form.Notify(c, Event::Click);
    return true;
}

// Every move by the user scrolls: the thumb dragged or let go, a click on the track, a key. The
// end of a move only closes it and moves nothing.
void SliderScroll(Form& form, ControlInfo& c, WORD request) {
    const int pos = static_cast<int>(SendMessageW(c.hwnd, TBM_GETPOS, 0, 0));
    if (request != TB_ENDTRACK) form.Notify(c, Event::Scroll);
    if (request != TB_THUMBTRACK && pos != c.lastValue) {
        c.lastValue = pos;
        form.Notify(c, Event::Change);
    }
}

// clang-format off
const KindTraits kKinds[] = {
    {.kind = Kind::Button, .window = ButtonWindow, .commands = kButtonCommands,
     .accessKey = AccessKeyAction::Press, .pushButton = true},
    {.kind = Kind::Label, .window = LabelWindow, .mouseClicks = true, .accessKey = AccessKeyAction::MoveFocus},
    {.kind = Kind::Frame, .window = FrameWindow, .setUp = FrameSetUp, .accessKey = AccessKeyAction::MoveFocus},
    {.kind = Kind::TextBox, .window = TextBoxWindow, .setUp = TextBoxSetUp, .commands = kTextBoxCommands,
     .wantsReturn = MultiLineWantsReturn},
    {.kind = Kind::CheckBox, .window = CheckBoxWindow, .commands = kButtonCommands, .value = CheckValue,
     .accessKey = AccessKeyAction::Press},
    {.kind = Kind::OptionButton, .window = OptionButtonWindow, .commands = kButtonCommands, .value = CheckValue,
     .accessKey = AccessKeyAction::Press, .optionGroup = true},
    {.kind = Kind::ComboBox, .window = ComboBoxWindow, .commands = kComboBoxCommands, .dropDownHeight = 200},
    {.kind = Kind::ListBox, .window = ListBoxWindow, .commands = kListBoxCommands},
    {.kind = Kind::ListView, .window = ListViewWindow, .setUp = ListViewSetUp, .notify = ListViewNotify},
    {.kind = Kind::StatusBar, .window = StatusBarWindow, .followsFormSize = true},
    {.kind = Kind::ProgressBar, .window = ProgressBarWindow, .setUp = ProgressBarSetUp},
    {.kind = Kind::Slider, .window = SliderWindow, .setUp = SliderSetUp, .scroll = SliderScroll, .value = SliderValue},
    {.kind = Kind::TabStrip, .window = TabStripWindow, .setUp = TabStripSetUp, .notify = TabStripNotify},
    {.kind = Kind::PictureBox, .window = PictureBoxWindow, .mouseClicks = true},
    {.kind = Kind::Image, .window = ImageWindow, .mouseClicks = true},
    {.kind = Kind::RichText, .window = RichTextWindow, .setUp = RichTextSetUp, .wantsReturn = AlwaysWantsReturn},
    {.kind = Kind::Timer, .timer = true},
};
// clang-format on

}  // namespace

const KindTraits& TraitsOf(Kind kind) {
    for (const KindTraits& k : kKinds)
        if (k.kind == kind) return k;
    throw std::logic_error("no row in the table of control kinds for kind " + std::to_string(static_cast<int>(kind)));
}

HWND CreateControlWindow(const ControlLayout& row, HWND parent, int id, float tppX, float tppY, bool firstOption) {
    const KindTraits& kind = TraitsOf(row.kind);
    if (!kind.window) return nullptr;
    WindowRecipe w;
    w.style = WS_CHILD;
    w.text = row.caption;
    w.tabStop = (row.style & Style::NoTabStop) ? 0 : WS_TABSTOP;
    w.firstOption = firstOption;
    if (!(row.style & Style::Hidden)) w.style |= WS_VISIBLE;
    if (row.style & Style::Disabled) w.style |= WS_DISABLED;
    // Each control is a group of its own but for option buttons that follow each other: the
    // arrow keys move within such a group only.
    if (!kind.optionGroup || firstOption) w.style |= WS_GROUP;
    kind.window(row, w);
    const int x = TwipsToPixels(static_cast<float>(row.left), tppX),
              y = TwipsToPixels(static_cast<float>(row.top), tppY);
    const int width = TwipsToPixels(static_cast<float>(row.width), tppX),
              height = std::max(TwipsToPixels(static_cast<float>(row.height), tppY), kind.dropDownHeight);
    HWND hwnd = CreateWindowExW(w.exStyle, w.cls, w.text, w.style, x, y, width, height, parent,
                                reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), GetModuleHandleW(nullptr), nullptr);
    // As a form whose window cannot be made: no control goes on with a null handle.
    if (!hwnd) throw std::runtime_error("CreateWindowEx failed for control " + ErrorText(row.name));
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(DefaultFont()), FALSE);
    if (kind.setUp) kind.setUp(hwnd, row);
    return hwnd;
}

}  // namespace platform
