#include "platform/forms/Runtime.h"

#include "platform/forms/Form.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/WindowClasses.h"
#include "platform/texts/Texts.h"

#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include <utility>

namespace platform {
namespace {

float LogPixels(int index) {
    HDC dc = GetDC(nullptr);
    const int dpi = GetDeviceCaps(dc, index);
    ReleaseDC(nullptr, dc);
    return dpi > 0 ? 1440.0f / static_cast<float>(dpi) : 15.0f;
}

}  // namespace

void InitRuntime(const std::wstring& appTitle) {
    OleInitialize(nullptr);
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&icc);
    SetAppTitle(appTitle);
}

float TwipsPerPixelX() { return LogPixels(LOGPIXELSX); }
float TwipsPerPixelY() { return LogPixels(LOGPIXELSY); }
float ScreenWidth() { return static_cast<float>(GetSystemMetrics(SM_CXSCREEN)) * TwipsPerPixelX(); }
float ScreenHeight() { return static_cast<float>(GetSystemMetrics(SM_CYSCREEN)) * TwipsPerPixelY(); }

void DoEvents() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));  // leave it for the main loop
            break;
        }
        if (TranslateFormKeys(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

std::wstring AppPath() {
    std::wstring path = ExePath();
    const size_t slash = path.find_last_of(L"\\/");
    path.resize(slash == std::wstring::npos ? 0 : slash);
    if (path.size() == 2 && path[1] == L':') path += L'\\';  // a drive root keeps its backslash
    return path;
}

std::wstring ExeName() {
    std::wstring path = ExePath();
    const size_t slash = path.find_last_of(L"\\/");
    std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of(L'.');
    if (dot != std::wstring::npos) name.resize(dot);
    return name;
}

bool PrevInstance() {
    // The mutex lives as long as this process; a second instance finds it taken.
    const std::wstring name = L"Local\\Pandrel." + ExeName();
    static HANDLE mutex = CreateMutexW(nullptr, FALSE, name.c_str());
    static const bool existed = mutex && GetLastError() == ERROR_ALREADY_EXISTS;
    return existed;
}

bool BringRunningCopyForward(const std::wstring& title) {
    HWND running = FindWindowW(kFormClass, title.c_str());
    if (!running) return false;
    if (IsIconic(running)) ShowWindow(running, SW_RESTORE);
    SetForegroundWindow(running);
    return true;
}

std::wstring CommandLineArgs() {
    const wchar_t* p = GetCommandLineW();
    // Skip the program's own name, quoted or not, then the blanks after it.
    if (*p == L'"') {
        ++p;
        while (*p && *p != L'"') ++p;
        if (*p) ++p;
    } else {
        while (*p && *p != L' ' && *p != L'\t') ++p;
    }
    while (*p == L' ' || *p == L'\t') ++p;
    return p;
}

namespace {
std::function<void()> gBeepHook;
std::function<void(int)> gProgramEndHook;
}  // namespace

void ReportRuntimeError(const char* what) {
    std::wstring text = kRuntimeErrorPrefix;
    for (const char* p = what; *p; ++p) text += static_cast<wchar_t>(static_cast<unsigned char>(*p));
    MsgBox(text, vbCritical);
    if (gProgramEndHook)
        gProgramEndHook(1);
    else
        ExitProcess(1);
}

std::function<void(int)> SetProgramEndHook(std::function<void(int)> hook) {
    std::swap(gProgramEndHook, hook);
    return hook;
}

void Beep() {
    if (gBeepHook)
        gBeepHook();
    else
        MessageBeep(MB_OK);
}

std::function<void()> SetBeepHook(std::function<void()> hook) {
    std::swap(gBeepHook, hook);
    return hook;
}

bool StartProgram(const std::wstring& commandLine, bool showNormal) {
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = showNormal ? SW_SHOWNORMAL : SW_SHOWMINNOACTIVE;
    PROCESS_INFORMATION pi{};
    std::wstring line = commandLine;
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return false;
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return true;
}

std::wstring ClipboardText() {
    std::wstring text;
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (auto* p = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = p;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void SetClipboardText(const std::wstring& text) {
    if (!OpenClipboard(nullptr)) return;
    EmptyClipboard();
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        memcpy(GlobalLock(mem), text.c_str(), bytes);
        GlobalUnlock(mem);
        if (!SetClipboardData(CF_UNICODETEXT, mem)) GlobalFree(mem);
    }
    CloseClipboard();
}

}  // namespace platform
