#include "WindowClasses.h"

#include <commctrl.h>
#include <richedit.h>

#include <cmath>
#include <map>
#include <string>

namespace platform {
namespace {

int Px(float twips, float tpp) { return static_cast<int>(std::lround(twips / tpp)); }

int PointsToHeight(int points) {
    HDC dc = GetDC(nullptr);
    const int h = -MulDiv(points, GetDeviceCaps(dc, LOGPIXELSY), 72);
    ReleaseDC(nullptr, dc);
    return h;
}

// Frames and picture boxes hold other controls; their notifications go on to the form.
LRESULT CALLBACK ContainerProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_COMMAND:
        case WM_NOTIFY:
        case WM_HSCROLL:
        case WM_VSCROLL:
        case WM_DRAWITEM:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
            return SendMessageW(GetAncestor(hwnd, GA_ROOT), msg, wp, lp);
        case WM_ERASEBKGND: {
            RECT r;
            GetClientRect(hwnd, &r);
            const auto color = static_cast<COLORREF>(reinterpret_cast<intptr_t>(GetPropW(hwnd, L"PandrelBackColor")));
            HBRUSH brush = GetPropW(hwnd, L"PandrelHasBackColor") ? CreateSolidBrush(color) : nullptr;
            FillRect(reinterpret_cast<HDC>(wp), &r, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
            if (brush) DeleteObject(brush);
            return 1;
        }
        case WM_PAINT:
            if (GetPropW(hwnd, L"PandrelFrame")) {
                // A frame: an etched rectangle with the caption set into its top edge.
                PAINTSTRUCT ps;
                HDC dc = BeginPaint(hwnd, &ps);
                HFONT old = static_cast<HFONT>(SelectObject(dc, DefaultFont()));
                TEXTMETRICW tm;
                GetTextMetricsW(dc, &tm);
                RECT r;
                GetClientRect(hwnd, &r);
                r.top += tm.tmHeight / 2;
                DrawEdge(dc, &r, EDGE_ETCHED, BF_RECT);
                wchar_t caption[256];
                const int n = GetWindowTextW(hwnd, caption, 256);
                if (n > 0) {
                    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
                    SetTextColor(dc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
                    RECT t{8, 0, r.right - 8, tm.tmHeight};
                    DrawTextW(dc, caption, n, &t, DT_LEFT | DT_SINGLELINE | DT_CALCRECT);
                    t.left -= 2;
                    t.right += 2;
                    // "&" marks the access key, as in a button's caption.
                    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &t, nullptr, 0, nullptr);
                    RECT text{t.left + 2, t.top, t.right, t.bottom};
                    DrawTextW(dc, caption, n, &text, DT_LEFT | DT_SINGLELINE);
                }
                SelectObject(dc, old);
                EndPaint(hwnd, &ps);
                return 0;
            }
            break;
        case WM_SETTEXT: {
            const LRESULT r = DefWindowProcW(hwnd, msg, wp, lp);
            InvalidateRect(hwnd, nullptr, TRUE);
            return r;
        }
        default:
            break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

const wchar_t* RichEditClass() {
    static const wchar_t* name = [] {
        if (LoadLibraryW(L"Msftedit.dll")) return MSFTEDIT_CLASS;
        LoadLibraryW(L"riched20.dll");
        return RICHEDIT_CLASSW;
    }();
    return name;
}

}  // namespace

HFONT DefaultFont() { return FontOfSize(8); }

HFONT FontOfSize(int points) {
    static std::map<int, HFONT> fonts;
    HFONT& f = fonts[points];
    if (!f)
        f = CreateFontW(PointsToHeight(points), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"MS Shell Dlg");
    return f;
}

HFONT FontOf(const std::wstring& face, int points, bool bold, bool italic, bool underline) {
    static std::map<std::wstring, HFONT> fonts;
    const std::wstring key = face + L"|" + std::to_wstring(points) + (bold ? L"b" : L"") + (italic ? L"i" : L"") +
                             (underline ? L"u" : L"");
    HFONT& f = fonts[key];
    if (!f)
        f = CreateFontW(PointsToHeight(points), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, italic, underline, FALSE,
                        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                        face.c_str());
    return f;
}

HFONT SymbolFont() {
    static HFONT f = CreateFontW(PointsToHeight(10), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SYMBOL_CHARSET,
                                 OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Wingdings");
    return f;
}

void RegisterWindowClasses(WNDPROC formProc) {
    static bool done = false;
    if (done) return;
    done = true;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
    if (!wc.hIcon) wc.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    wc.lpszClassName = kFormClass;
    wc.lpfnWndProc = formProc;
    RegisterClassExW(&wc);
    wc.hIcon = nullptr;
    wc.lpfnWndProc = ContainerProc;
    wc.lpszClassName = kContainerClass;
    RegisterClassExW(&wc);
}

HWND CreateControlWindow(const ControlLayout& row, HWND parent, int id, float tppX, float tppY, bool firstOption) {
    const unsigned st = row.style;
    DWORD style = WS_CHILD;
    DWORD ex = 0;
    const wchar_t* cls = L"STATIC";
    const wchar_t* text = row.caption;
    if (!(st & Style::Hidden)) style |= WS_VISIBLE;
    if (st & Style::Disabled) style |= WS_DISABLED;
    const bool tabStop = !(st & Style::NoTabStop);
    switch (row.kind) {
        case Kind::Button:
            cls = L"BUTTON";
            style |= (st & Style::Default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | (tabStop ? WS_TABSTOP : 0);
            break;
        case Kind::Label:
            style |= (st & Style::AlignCenter ? SS_CENTER : st & Style::AlignRight ? SS_RIGHT : SS_LEFT) | SS_NOTIFY;
            if (st & Style::NoPrefix) style |= SS_NOPREFIX;
            if (st & Style::Border) style |= WS_BORDER;
            break;
        case Kind::Frame:
        case Kind::PictureBox:
            cls = kContainerClass;
            style |= WS_CLIPSIBLINGS;
            ex |= WS_EX_CONTROLPARENT;
            if (row.kind == Kind::PictureBox && !(st & Style::NoBorder)) ex |= WS_EX_CLIENTEDGE;
            break;
        case Kind::TextBox:
            cls = L"EDIT";
            ex |= WS_EX_CLIENTEDGE;
            style |= (tabStop ? WS_TABSTOP : 0) | ES_AUTOHSCROLL;
            if (st & Style::MultiLine) style |= ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL;
            if (st & Style::VScroll) style |= WS_VSCROLL;
            if (st & Style::HScroll) style |= WS_HSCROLL;
            else if (st & Style::MultiLine) style &= ~ES_AUTOHSCROLL;  // word wrap
            if (st & Style::ReadOnly) style |= ES_READONLY;
            if (st & Style::Password) style |= ES_PASSWORD;
            if (st & Style::AlignRight) style |= ES_RIGHT;
            break;
        case Kind::CheckBox:
            cls = L"BUTTON";
            style |= BS_AUTOCHECKBOX | (tabStop ? WS_TABSTOP : 0);
            if (st & Style::MultiLine) style |= BS_MULTILINE;  // a long caption wraps
            break;
        case Kind::OptionButton:
            cls = L"BUTTON";
            style |= BS_AUTORADIOBUTTON | (firstOption ? WS_GROUP | WS_TABSTOP : 0);
            break;
        case Kind::ComboBox:
            cls = L"COMBOBOX";
            style |= (st & Style::DropDownList ? CBS_DROPDOWNLIST : CBS_DROPDOWN) | CBS_AUTOHSCROLL | WS_VSCROLL |
                     (tabStop ? WS_TABSTOP : 0);
            if (st & Style::Sorted) style |= CBS_SORT;
            break;
        case Kind::ListBox:
            cls = L"LISTBOX";
            ex |= WS_EX_CLIENTEDGE;
            style |= LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | (tabStop ? WS_TABSTOP : 0);
            if (st & Style::Sorted) style |= LBS_SORT;
            if (st & Style::MultiSelect) style |= LBS_EXTENDEDSEL;
            break;
        case Kind::ListView:
            cls = WC_LISTVIEWW;
            ex |= WS_EX_CLIENTEDGE;
            style |= LVS_REPORT | LVS_SHOWSELALWAYS | (tabStop ? WS_TABSTOP : 0);
            if (!(st & Style::MultiSelect)) style |= LVS_SINGLESEL;
            if (st & Style::OwnerData) style |= LVS_OWNERDATA;
            break;
        case Kind::StatusBar:
            cls = STATUSCLASSNAMEW;
            style |= SBARS_SIZEGRIP * 0 | SBARS_TOOLTIPS;
            break;
        case Kind::ProgressBar:
            cls = PROGRESS_CLASSW;
            break;
        case Kind::Slider:
            cls = TRACKBAR_CLASSW;
            style |= TBS_AUTOTICKS | (st & Style::Vertical ? TBS_VERT : TBS_HORZ) | (tabStop ? WS_TABSTOP : 0);
            break;
        case Kind::TabStrip:
            cls = WC_TABCONTROLW;
            style |= WS_CLIPSIBLINGS | (tabStop ? WS_TABSTOP : 0);
            text = L"";
            break;
        case Kind::Image:
            style |= SS_NOTIFY | SS_CENTERIMAGE;
            text = L"";
            break;
        case Kind::RichText:
            cls = RichEditClass();
            ex |= WS_EX_CLIENTEDGE;
            style |= ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | (tabStop ? WS_TABSTOP : 0);
            if (st & Style::ReadOnly) style |= ES_READONLY;
            break;
        case Kind::Timer:
            return nullptr;
    }
    const int x = Px(static_cast<float>(row.left), tppX), y = Px(static_cast<float>(row.top), tppY);
    int w = Px(static_cast<float>(row.width), tppX), h = Px(static_cast<float>(row.height), tppY);
    if (row.kind == Kind::ComboBox) h = std::max(h, 200);  // the drop-down part
    HWND hwnd = CreateWindowExW(ex, cls, text, style, x, y, w, h, parent,
                                reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), GetModuleHandleW(nullptr), nullptr);
    if (!hwnd) return nullptr;
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(st & Style::SymbolFont ? SymbolFont() : DefaultFont()), FALSE);
    switch (row.kind) {
        case Kind::Frame:
            SetPropW(hwnd, L"PandrelFrame", reinterpret_cast<HANDLE>(1));
            break;
        case Kind::TextBox:
            if (row.value > 0) SendMessageW(hwnd, EM_SETLIMITTEXT, static_cast<WPARAM>(row.value), 0);
            break;
        case Kind::ListView: {
            DWORD lvex = LVS_EX_LABELTIP;
            if (st & Style::FullRowSelect) lvex |= LVS_EX_FULLROWSELECT;
            if (st & Style::Checkboxes) lvex |= LVS_EX_CHECKBOXES;
            if (st & Style::GridLines) lvex |= LVS_EX_GRIDLINES;
            SendMessageW(hwnd, LVM_SETEXTENDEDLISTVIEWSTYLE, lvex, lvex);
            break;
        }
        case Kind::Slider:
            SendMessageW(hwnd, TBM_SETRANGE, TRUE, MAKELPARAM(0, row.value > 0 ? row.value : 10));
            break;
        case Kind::ProgressBar:
            SendMessageW(hwnd, PBM_SETRANGE32, 0, 100);
            break;
        case Kind::TabStrip: {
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
            break;
        }
        case Kind::RichText:
            SendMessageW(hwnd, EM_SETEVENTMASK, 0, ENM_CHANGE);
            break;
        default:
            break;
    }
    return hwnd;
}

}  // namespace platform
