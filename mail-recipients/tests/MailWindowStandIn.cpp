// A stand-in for a mail program's address form: a top-level window, titled by its command
// line, whose edit box keeps every character it receives. The transfer tests type into it and
// read the box back.
#include <windows.h>

#include <string>

namespace {

constexpr int kEditId = 100;
HWND g_edit = nullptr;

LRESULT CALLBACK StandInProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_CREATE:
        g_edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                                 WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL, 0,
                                 0, 100, 100, hwnd, reinterpret_cast<HMENU>(kEditId), nullptr, nullptr);
        SendMessageW(g_edit, EM_SETLIMITTEXT, 0, 0);
        return 0;
    case WM_SIZE: MoveWindow(g_edit, 0, 0, LOWORD(lp), HIWORD(lp), TRUE); return 0;
    case WM_SETFOCUS:
        SetFocus(g_edit);  // keys sent to the window land in the box
        return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(hwnd, msg, wp, lp);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = StandInProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = L"PandrelMailWindowStandIn";
    RegisterClassW(&wc);
    const std::wstring title = commandLine && *commandLine ? commandLine : L"Neue Nachricht";
    HWND hwnd = CreateWindowW(wc.lpszClassName, title.c_str(), WS_OVERLAPPEDWINDOW, 200, 200, 400, 300, nullptr,
                              nullptr, instance, nullptr);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
