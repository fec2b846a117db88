#include "platform/testing/TextFit.h"

#include "platform/forms/WindowClasses.h"

#include <commctrl.h>

#include <algorithm>

namespace platform::testkit {
namespace {

std::wstring ClassOf(HWND hwnd) {
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, 64);
    return name;
}

std::wstring TextOf(HWND hwnd) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

int Scaled(HWND hwnd, int pixelsAt96) {
    HDC dc = GetDC(hwnd);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
    ReleaseDC(hwnd, dc);
    return MulDiv(pixelsAt96, dpi, 96);
}

// The text's extent as DrawText lays it out in the font; width limits the lines when wrapping.
SIZE Extent(HWND hwnd, HFONT font, const std::wstring& text, UINT format, int width = 0) {
    HDC dc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(dc, font ? font : GetStockObject(DEFAULT_GUI_FONT));
    RECT r{0, 0, width, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, format | DT_CALCRECT | DT_EXPANDTABS);
    SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
    return {r.right - r.left, r.bottom - r.top};
}

HFONT FontOf(HWND hwnd) { return reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)); }

RECT ClientOf(HWND hwnd) {
    RECT r{};
    GetClientRect(hwnd, &r);
    return r;
}

class Checker {
public:
    std::vector<std::wstring> cut;

    void Control(HWND hwnd) {
        const std::wstring cls = ClassOf(hwnd);
        if (GetPropW(hwnd, L"PandrelFrame"))
            Frame(hwnd);
        else if (_wcsicmp(cls.c_str(), L"Static") == 0)
            Label(hwnd);
        else if (_wcsicmp(cls.c_str(), L"Button") == 0)
            Button(hwnd);
        else if (_wcsicmp(cls.c_str(), L"ComboBox") == 0)
            Combo(hwnd);
        else if (cls == STATUSCLASSNAMEW)
            Status(hwnd);
        else if (cls == WC_LISTVIEWW)
            List(hwnd);
    }

private:
    void Check(HWND hwnd, const std::wstring& what, const std::wstring& text, int needed, int room) {
        if (needed <= room) return;
        wchar_t id[32];
        wsprintfW(id, L"#%d", GetDlgCtrlID(hwnd));
        cut.push_back(ClassOf(hwnd) + L" " + id + L" " + what + L"\"" + text + L"\": needs " + std::to_wstring(needed) +
                      L" px, has " + std::to_wstring(room));
    }

    void Label(HWND hwnd) {
        const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
        const LONG type = style & SS_TYPEMASK;
        if (type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT && type != SS_LEFTNOWORDWRAP && type != SS_SIMPLE)
            return;
        const std::wstring text = TextOf(hwnd);
        if (text.empty()) return;
        const RECT room = ClientOf(hwnd);
        const UINT prefix = style & SS_NOPREFIX ? DT_NOPREFIX : 0;
        if (type == SS_LEFTNOWORDWRAP || type == SS_SIMPLE) {
            Check(hwnd, L"", text, Extent(hwnd, FontOf(hwnd), text, DT_SINGLELINE | prefix).cx, room.right);
            return;
        }
        // Wrapped: the longest word within the width, every line within the height.
        const SIZE wrapped = Extent(hwnd, FontOf(hwnd), text, DT_WORDBREAK | prefix, room.right);
        Check(hwnd, L"", text, wrapped.cx, room.right);
        Check(hwnd, L"(height) ", text, wrapped.cy, room.bottom);
    }

    void Button(HWND hwnd) {
        const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
        const LONG type = style & BS_TYPEMASK;
        const std::wstring text = TextOf(hwnd);
        if (text.empty() || style & (BS_BITMAP | BS_ICON) || SendMessageW(hwnd, BM_GETIMAGE, IMAGE_BITMAP, 0) ||
            SendMessageW(hwnd, BM_GETIMAGE, IMAGE_ICON, 0))
            return;
        const RECT room = ClientOf(hwnd);
        const int width = Extent(hwnd, FontOf(hwnd), text, DT_SINGLELINE).cx;
        switch (type) {
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON:
            if (style & BS_MULTILINE) return;
            Check(hwnd, L"", text, width + Scaled(hwnd, 6), room.right);  // edges and focus rectangle
            return;
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
        case BS_3STATE:
        case BS_AUTO3STATE:
            Check(hwnd, L"", text, width + Scaled(hwnd, 13 + 4) + 1, room.right);  // the box and its gap
            return;
        case BS_GROUPBOX: Check(hwnd, L"", text, width + Scaled(hwnd, 16), room.right); return;
        default: return;
        }
    }

    void Frame(HWND hwnd) {
        const std::wstring text = TextOf(hwnd);
        if (text.empty()) return;
        // The caption sits 8 pixels in from either side of the frame.
        Check(hwnd, L"", text, Extent(hwnd, platform::DefaultFont(), text, DT_SINGLELINE).cx + 16,
              ClientOf(hwnd).right);
    }

    void Combo(HWND hwnd) {
        const RECT room = ClientOf(hwnd);
        // The drop-down button, the edges and the space around the text.
        const int available = room.right - GetSystemMetrics(SM_CXVSCROLL) - Scaled(hwnd, 6);
        const int count = static_cast<int>(SendMessageW(hwnd, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            std::wstring entry(static_cast<size_t>(std::max<LRESULT>(SendMessageW(hwnd, CB_GETLBTEXTLEN, i, 0), 0)) + 1,
                               L'\0');
            entry.resize(static_cast<size_t>(
                std::max<LRESULT>(SendMessageW(hwnd, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(entry.data())), 0)));
            Check(hwnd, L"entry ", entry, Extent(hwnd, FontOf(hwnd), entry, DT_SINGLELINE | DT_NOPREFIX).cx, available);
        }
    }

    void Status(HWND hwnd) {
        const int parts = static_cast<int>(SendMessageW(hwnd, SB_GETPARTS, 0, 0));
        for (int i = 0; i < parts; ++i) {
            RECT r{};
            SendMessageW(hwnd, SB_GETRECT, i, reinterpret_cast<LPARAM>(&r));
            const auto length = LOWORD(SendMessageW(hwnd, SB_GETTEXTLENGTHW, i, 0));
            std::wstring text(static_cast<size_t>(length) + 1, L'\0');
            SendMessageW(hwnd, SB_GETTEXTW, i, reinterpret_cast<LPARAM>(text.data()));
            text.resize(length);
            if (text.empty()) continue;
            const int needed = Extent(hwnd, FontOf(hwnd), text, DT_SINGLELINE | DT_NOPREFIX).cx + Scaled(hwnd, 6);
            Check(hwnd, L"panel " + std::to_wstring(i + 1) + L" ", text, needed, r.right - r.left);
        }
    }

    void List(HWND hwnd) {
        HWND header = reinterpret_cast<HWND>(SendMessageW(hwnd, LVM_GETHEADER, 0, 0));
        if (!header) return;
        const int columns = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
        const bool scrollBarShown = GetWindowLongW(hwnd, GWL_STYLE) & WS_VSCROLL;
        // Room for the scroll bar that a longer list brings.
        const int room = ClientOf(hwnd).right - (scrollBarShown ? 0 : GetSystemMetrics(SM_CXVSCROLL));
        const int padding = Scaled(hwnd, 12);
        int total = 0;
        std::wstring visible;
        for (int c = 0; c < columns; ++c) {
            const int width = static_cast<int>(SendMessageW(hwnd, LVM_GETCOLUMNWIDTH, c, 0));
            if (width <= 0) continue;
            total += width;
            wchar_t title[256] = {};
            HDITEMW item{};
            item.mask = HDI_TEXT;
            item.pszText = title;
            item.cchTextMax = 256;
            SendMessageW(header, HDM_GETITEMW, c, reinterpret_cast<LPARAM>(&item));
            visible += (visible.empty() ? L"" : L"|") + std::wstring(title);
            Check(hwnd, L"header ", title,
                  Extent(header, FontOf(header), title, DT_SINGLELINE | DT_NOPREFIX).cx + padding, width);
        }
        Check(hwnd, L"visible columns ", visible, total, room);
    }
};

}  // namespace

std::vector<std::wstring> CutTexts(HWND window) {
    Checker checker;
    EnumChildWindows(
        window,
        [](HWND hwnd, LPARAM self) {
            reinterpret_cast<Checker*>(self)->Control(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&checker));
    return checker.cut;
}

}  // namespace platform::testkit
