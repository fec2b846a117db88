#include "platform/input/KeyboardInput.h"

#include <algorithm>

namespace platform {
namespace {

constexpr uint8_t kShiftBit = 1, kCtrlBit = 2, kAltBit = 4;
constexpr std::chrono::milliseconds kActivationWait{5000};

BOOL CALLBACK CollectWindow(HWND hwnd, LPARAM lp) {
    auto& windows = *reinterpret_cast<std::vector<TopWindow>*>(lp);
    if (!IsWindowVisible(hwnd)) return TRUE;
    const int length = GetWindowTextLengthW(hwnd);
    if (length <= 0) return TRUE;
    std::wstring title(static_cast<size_t>(length) + 1, L'\0');
    title.resize(static_cast<size_t>(GetWindowTextW(hwnd, title.data(), length + 1)));
    if (!title.empty()) windows.push_back({hwnd, std::move(title)});
    return TRUE;
}

bool IsExtendedKey(uint16_t vk) {
    switch (vk) {
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_INSERT:
    case VK_DELETE:
    case VK_SNAPSHOT:
    case VK_NUMLOCK:
    case VK_CANCEL: return true;
    default: return false;
    }
}

INPUT VirtualKey(uint16_t vk, bool up) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (IsExtendedKey(vk) ? KEYEVENTF_EXTENDEDKEY : 0);
    return in;
}

INPUT UnicodeChar(wchar_t c, bool up) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wScan = c;
    in.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
    return in;
}

// Builds the input events, keeping track of the modifiers that are down.
class InputBuilder {
public:
    void Add(const KeyInput& key) {
        switch (key.action) {
        case KeyInput::Down:
            Press(key.code, false);
            if (IsModifier(key.code)) held_.push_back(key.code);
            break;
        case KeyInput::Up:
            Press(key.code, true);
            if (auto it = std::find(held_.begin(), held_.end(), key.code); it != held_.end()) held_.erase(it);
            break;
        case KeyInput::Char: Type(static_cast<wchar_t>(key.code)); break;
        }
    }

    std::vector<INPUT> Finish() {
        while (!held_.empty()) {
            Press(held_.back(), true);
            held_.pop_back();
        }
        return std::move(events_);
    }

private:
    static bool IsModifier(uint16_t vk) { return vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU; }

    void Press(uint16_t vk, bool up) { events_.push_back(VirtualKey(vk, up)); }

    void Type(wchar_t c) {
        const SHORT scan = held_.empty() ? -1 : VkKeyScanW(c);
        if (scan == -1) {
            // The character itself: the layout plays no part, umlauts and "@" arrive as they are.
            events_.push_back(UnicodeChar(c, false));
            events_.push_back(UnicodeChar(c, true));
            return;
        }
        // With a modifier down the program expects the key (Ctrl+C is the key C, not a character).
        const uint8_t vk = LOBYTE(scan), shifts = HIBYTE(scan);
        std::vector<uint16_t> extra;
        for (auto [bit, mod] :
             {std::pair{kShiftBit, uint16_t{VK_SHIFT}}, {kCtrlBit, uint16_t{VK_CONTROL}}, {kAltBit, uint16_t{VK_MENU}}})
            if ((shifts & bit) && std::find(held_.begin(), held_.end(), mod) == held_.end()) extra.push_back(mod);
        for (uint16_t mod : extra) Press(mod, false);
        Press(vk, false);
        Press(vk, true);
        for (auto it = extra.rbegin(); it != extra.rend(); ++it) Press(*it, true);
    }

    std::vector<INPUT> events_;
    std::vector<uint16_t> held_;
};

// A key no program acts on, pressed after the keys: once the receiving thread has taken it
// from its queue, it has handled every key before it. The key's state in the input state that
// the two threads share while attached shows when that happened (Wine hands an attaching
// thread a copy of that state, so only the key's own change is looked at, not its toggle).
constexpr uint16_t kMarkerKey = 0xE8;  // unassigned virtual key

class InputWatch {
public:
    explicit InputWatch(HWND target) {
        targetThread_ = GetWindowThreadProcessId(target, nullptr);
        ownThread_ = GetCurrentThreadId();
        attached_ = targetThread_ != ownThread_ && AttachThreadInput(ownThread_, targetThread_, TRUE);
    }
    ~InputWatch() {
        if (attached_) AttachThreadInput(ownThread_, targetThread_, FALSE);
    }
    InputWatch(const InputWatch&) = delete;
    InputWatch& operator=(const InputWatch&) = delete;

    // Waits until the marker key is seen down (or up); false on time-out.
    bool WaitForMarker(bool down, std::chrono::steady_clock::time_point end) const {
        while (MarkerDown() != down) {
            if (std::chrono::steady_clock::now() >= end) return false;
            if (targetThread_ == ownThread_) {
                // Our own window receives the keys: handle them here.
                MSG msg;
                while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                    TranslateMessage(&msg);
                    DispatchMessageW(&msg);
                }
            } else if (!attached_) {
                return false;  // nothing to watch
            }
            Sleep(1);
        }
        return true;
    }

private:
    static bool MarkerDown() { return (GetKeyState(kMarkerKey) & 0x8000) != 0; }

    DWORD targetThread_ = 0, ownThread_ = 0;
    bool attached_ = false;
};

bool Send(std::vector<INPUT>& events) {
    return SendInput(static_cast<UINT>(events.size()), events.data(), sizeof(INPUT)) == events.size();
}

}  // namespace

std::vector<TopWindow> VisibleTopWindows() {
    std::vector<TopWindow> windows;
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

bool ActivateWindow(HWND window) {
    if (!IsWindow(window)) return false;
    if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
    if (!SetForegroundWindow(window)) return false;
    // A window of another program comes to the front once its thread has taken the
    // activation; messages sent to our own windows meanwhile are handled.
    const auto end = std::chrono::steady_clock::now() + kActivationWait;
    while (GetForegroundWindow() != window) {
        if (std::chrono::steady_clock::now() >= end || !IsWindow(window)) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_SENDMESSAGE);
        MSG msg;
        PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    return true;
}

bool SendKeyInput(const std::vector<KeyInput>& keys, std::chrono::milliseconds wait) {
    InputBuilder builder;
    for (const auto& key : keys) builder.Add(key);
    std::vector<INPUT> events = builder.Finish();
    if (events.empty()) return true;
    HWND target = GetForegroundWindow();
    if (!target) return false;
    const auto end = std::chrono::steady_clock::now() + wait;
    InputWatch watch(target);
    events.push_back(VirtualKey(kMarkerKey, false));
    if (!Send(events)) return false;
    watch.WaitForMarker(true, end);
    std::vector<INPUT> release = {VirtualKey(kMarkerKey, true)};
    if (!Send(release)) return false;
    watch.WaitForMarker(false, end);
    return true;
}

}  // namespace platform
