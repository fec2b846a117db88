#include "platform/imaging/HostedWindow.h"

namespace platform {

HWND CreateHostedWindow(HWND host, const wchar_t* className, WNDPROC proc, DWORD style, void* self) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = className;
    RegisterClassW(&wc);  // fails harmlessly when the class exists
    RECT area{};
    GetClientRect(host, &area);
    HWND window = CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0, 0, area.right,
                                  area.bottom, host, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    return window;
}

void FillHost(HWND window, HWND host) {
    RECT area{};
    GetClientRect(host, &area);
    MoveWindow(window, 0, 0, area.right, area.bottom, TRUE);
}

void DestroyHostedWindow(HWND window) {
    if (!IsWindow(window)) return;
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    DestroyWindow(window);
}

bool PaintMessage(HWND window, UINT msg, WPARAM wp, const std::function<void(HDC dc, const RECT& part)>& paint) {
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        paint(dc, ps.rcPaint);
        EndPaint(window, &ps);
        return true;
    }
    if (msg == WM_PRINTCLIENT) {
        RECT area{};
        GetClientRect(window, &area);
        paint(reinterpret_cast<HDC>(wp), area);
        return true;
    }
    return false;
}

}  // namespace platform
