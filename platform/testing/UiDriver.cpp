#include "platform/testing/UiDriver.h"

#include "platform/forms/Runtime.h"

#include <shlobj.h>

#include <thread>

namespace platform::testkit {
namespace {

template <class F>
HWND Poll(std::chrono::milliseconds timeout, F find) {
    HWND found = nullptr;
    WaitFor([&] { return (found = find()) != nullptr; }, timeout);
    return found;
}

// The program's top-level windows that fit, in z-order.
std::vector<HWND> WindowsOf(DWORD pid, const std::function<bool(HWND)>& fits, bool firstOnly) {
    struct Search {
        DWORD pid;
        const std::function<bool(HWND)>& fits;
        bool firstOnly;
        std::vector<HWND> found;
    } search{pid, fits, firstOnly, {}};
    EnumWindows(
        [](HWND h, LPARAM lp) -> BOOL {
            auto* s = reinterpret_cast<Search*>(lp);
            DWORD owner = 0;
            GetWindowThreadProcessId(h, &owner);
            if (owner == s->pid && s->fits(h)) s->found.push_back(h);
            return !(s->firstOnly && !s->found.empty());
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void CollectChildren(HWND parent, std::vector<HWND>& out) {
    for (HWND h = GetWindow(parent, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        out.push_back(h);
        CollectChildren(h, out);
    }
}

}  // namespace

RunningProgram::RunningProgram(const std::wstring& exe, const std::wstring& args, const std::wstring& workDir) {
    std::wstring path = exe;
    if (path.find(L':') == std::wstring::npos && path.rfind(L"\\\\", 0) != 0) path = AppPath() + L"\\" + exe;
    std::wstring line = L"\"" + path + L"\"";
    if (!args.empty()) line += L" " + args;
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(path.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        workDir.empty() ? nullptr : workDir.c_str(), &si, &pi))
        return;
    CloseHandle(pi.hThread);
    process_ = pi.hProcess;
    id_ = pi.dwProcessId;
    WaitForInputIdle(process_, 10000);
}

RunningProgram::~RunningProgram() {
    if (!process_) return;
    if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_, 1);
        WaitForSingleObject(process_, 5000);
    }
    CloseHandle(process_);
}

bool RunningProgram::WaitForExit(std::chrono::milliseconds timeout, DWORD* code) const {
    if (!process_ || WaitForSingleObject(process_, static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0) return false;
    if (code) GetExitCodeProcess(process_, code);
    return true;
}

std::vector<HWND> RunningProgram::TopWindows() const {
    return WindowsOf(
        id_, [](HWND h) { return IsWindowVisible(h) != FALSE; }, false);
}

HWND RunningProgram::FindTopWindow(const std::function<bool(HWND)>& fits) const {
    const auto found = WindowsOf(id_, fits, true);
    return found.empty() ? nullptr : found.front();
}

HWND RunningProgram::WaitForWindow(const std::wstring& caption, std::chrono::milliseconds timeout) const {
    return Poll(timeout, [&]() -> HWND {
        for (HWND h : TopWindows())
            if (TextOf(h) == caption) return h;
        return nullptr;
    });
}

HWND RunningProgram::WaitForMessageBox(std::chrono::milliseconds timeout) const {
    return Poll(timeout, [&]() -> HWND {
        for (HWND h : TopWindows())
            if (ClassOf(h) == L"#32770") return h;
        return nullptr;
    });
}

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

std::wstring TextOf(HWND window) {
    // WM_GETTEXT works across processes, also for controls.
    const auto n = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<size_t>(n) + 1, L'\0');
    const auto got = SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(got));
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

HWND FindChild(HWND parent, const std::wstring& text, const wchar_t* className) {
    std::vector<HWND> all;
    CollectChildren(parent, all);
    for (HWND h : all)
        if ((!className || lstrcmpiW(ClassOf(h).c_str(), className) == 0) && TextOf(h) == text) return h;
    return nullptr;
}

std::vector<HWND> ChildrenOfClass(HWND parent, const wchar_t* className) {
    std::vector<HWND> all, matching;
    CollectChildren(parent, all);
    for (HWND h : all)
        if (lstrcmpiW(ClassOf(h).c_str(), className) == 0) matching.push_back(h);
    return matching;
}

std::wstring MessageBoxText(HWND box) {
    constexpr int kMessageTextId = 0xFFFF;  // the static text of a message box
    HWND text = GetDlgItem(box, kMessageTextId);
    return text ? TextOf(text) : std::wstring();
}

void Press(HWND button) { PostMessageW(button, BM_CLICK, 0, 0); }

void SetText(HWND edit, const std::wstring& text) {
    SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

bool DropFiles(const RunningProgram& program, HWND target, const std::vector<std::wstring>& files) {
    // The drop-files message carries a handle to memory of the receiving process; fixed memory
    // is addressed by its pointer, so the list is written straight into that process.
    std::vector<wchar_t> list;
    for (const auto& f : files) list.insert(list.end(), f.c_str(), f.c_str() + f.size() + 1);
    list.push_back(0);
    DROPFILES header{};
    header.pFiles = sizeof header;
    header.fWide = TRUE;
    std::vector<char> block(sizeof header + list.size() * sizeof(wchar_t));
    memcpy(block.data(), &header, sizeof header);
    memcpy(block.data() + sizeof header, list.data(), list.size() * sizeof(wchar_t));

    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, program.Id());
    if (!process) return false;
    void* remote = VirtualAllocEx(process, nullptr, block.size(), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    const bool ok = remote && WriteProcessMemory(process, remote, block.data(), block.size(), nullptr);
    CloseHandle(process);
    return ok && PostMessageW(target, WM_DROPFILES, reinterpret_cast<WPARAM>(remote), 0);
}

}  // namespace platform::testkit
