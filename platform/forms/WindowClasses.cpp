#include "platform/forms/WindowClasses.h"

#include "platform/forms/ProgramIcon.h"

#include <map>
#include <string>

namespace platform {
namespace {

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
    case WM_CTLCOLORLISTBOX: return SendMessageW(GetAncestor(hwnd, GA_ROOT), msg, wp, lp);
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
    case WM_NEXTDLGCTL:  // a text box moves on by Tab: the form knows the order
        return SendMessageW(GetAncestor(hwnd, GA_ROOT), msg, wp, lp);
    case WM_CLOSE:
        // A text box asks its parent to close on Escape; a frame or picture box never closes.
        return 0;
    case WM_SETTEXT: {
        const LRESULT r = DefWindowProcW(hwnd, msg, wp, lp);
        InvalidateRect(hwnd, nullptr, TRUE);
        return r;
    }
    default: break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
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
    const std::wstring key =
        face + L"|" + std::to_wstring(points) + (bold ? L"b" : L"") + (italic ? L"i" : L"") + (underline ? L"u" : L"");
    HFONT& f = fonts[key];
    if (!f)
        f = CreateFontW(PointsToHeight(points), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, italic, underline, FALSE,
                        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                        face.c_str());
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
    wc.hIcon = ProgramIcon();
    wc.lpszClassName = kFormClass;
    wc.lpfnWndProc = formProc;
    RegisterClassExW(&wc);
    wc.hIcon = nullptr;
    wc.lpfnWndProc = ContainerProc;
    wc.lpszClassName = kContainerClass;
    RegisterClassExW(&wc);
}

}  // namespace platform
