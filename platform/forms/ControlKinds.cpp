#include "platform/forms/ControlKinds.h"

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

void ContainerWindow(const ControlLayout& row, WindowRecipe& w) {
    w.cls = kContainerClass;
    w.style |= WS_CLIPSIBLINGS;
    w.exStyle |= WS_EX_CONTROLPARENT;
    if (row.kind == Kind::PictureBox && !(row.style & Style::NoBorder)) w.exStyle |= WS_EX_CLIENTEDGE;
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

// ---- Values kept to tell a change ----

int CheckValue(HWND hwnd) { return static_cast<int>(SendMessageW(hwnd, BM_GETCHECK, 0, 0)); }
int SliderValue(HWND hwnd) { return static_cast<int>(SendMessageW(hwnd, TBM_GETPOS, 0, 0)); }

// ---- Notifications ----

constexpr CommandEvent kButtonCommands[] = {{BN_CLICKED, Event::Click}};
constexpr CommandEvent kTextBoxCommands[] = {{EN_CHANGE, Event::Change}};
constexpr CommandEvent kListBoxCommands[] = {{LBN_SELCHANGE, Event::Click}, {LBN_DBLCLK, Event::DblClick}};
constexpr CommandEvent kComboBoxCommands[] = {
    {CBN_SELCHANGE, Event::Click}, {CBN_EDITCHANGE, Event::Change}, {CBN_DBLCLK, Event::DblClick}};

// List views and tab strips report through WM_NOTIFY (decoded in FormEvents.cpp), sliders
// through WM_HSCROLL and WM_VSCROLL, timers through WM_TIMER.
const KindTraits kKinds[] = {
    {Kind::Button, ButtonWindow, nullptr, kButtonCommands, nullptr, false, false},
    {Kind::Label, LabelWindow, nullptr, {}, nullptr, false, true},
    {Kind::Frame, ContainerWindow, FrameSetUp, {}, nullptr, false, false},
    {Kind::TextBox, TextBoxWindow, TextBoxSetUp, kTextBoxCommands, nullptr, false, false},
    {Kind::CheckBox, CheckBoxWindow, nullptr, kButtonCommands, CheckValue, false, false},
    {Kind::OptionButton, OptionButtonWindow, nullptr, kButtonCommands, CheckValue, true, false},
    {Kind::ComboBox, ComboBoxWindow, nullptr, kComboBoxCommands, nullptr, false, false},
    {Kind::ListBox, ListBoxWindow, nullptr, kListBoxCommands, nullptr, false, false},
    {Kind::ListView, ListViewWindow, ListViewSetUp, {}, nullptr, false, false},
    {Kind::StatusBar, StatusBarWindow, nullptr, {}, nullptr, false, false},
    {Kind::ProgressBar, ProgressBarWindow, ProgressBarSetUp, {}, nullptr, false, false},
    {Kind::Slider, SliderWindow, SliderSetUp, {}, SliderValue, false, false},
    {Kind::TabStrip, TabStripWindow, TabStripSetUp, {}, nullptr, false, false},
    {Kind::PictureBox, ContainerWindow, nullptr, {}, nullptr, false, true},
    {Kind::Image, ImageWindow, nullptr, {}, nullptr, false, true},
    {Kind::RichText, RichTextWindow, RichTextSetUp, {}, nullptr, false, false},
    {Kind::Timer, nullptr, nullptr, {}, nullptr, false, false},
};

}  // namespace

const KindTraits& TraitsOf(Kind kind) {
    for (const KindTraits& k : kKinds)
        if (k.kind == kind) return k;
    return kKinds[std::size(kKinds) - 1];  // a kind without a row gets no window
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
    if (row.kind != Kind::OptionButton || firstOption) w.style |= WS_GROUP;
    kind.window(row, w);
    const int x = TwipsToPixels(static_cast<float>(row.left), tppX),
              y = TwipsToPixels(static_cast<float>(row.top), tppY);
    int width = TwipsToPixels(static_cast<float>(row.width), tppX),
        height = TwipsToPixels(static_cast<float>(row.height), tppY);
    if (row.kind == Kind::ComboBox) height = std::max(height, 200);  // the drop-down part
    HWND hwnd = CreateWindowExW(w.exStyle, w.cls, w.text, w.style, x, y, width, height, parent,
                                reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), GetModuleHandleW(nullptr), nullptr);
    // As a form whose window cannot be made: no control goes on with a null handle.
    if (!hwnd) throw std::runtime_error("CreateWindowEx failed for control " + ErrorText(row.name));
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(DefaultFont()), FALSE);
    if (kind.setUp) kind.setUp(hwnd, row);
    return hwnd;
}

}  // namespace platform
