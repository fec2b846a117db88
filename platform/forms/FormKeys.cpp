#include "platform/forms/Form.h"

#include "platform/forms/ControlKinds.h"
#include "platform/forms/FormInternals.h"
#include "platform/forms/WindowClasses.h"

#include <commctrl.h>

#include <algorithm>
#include <cwchar>
#include <string>

// The keyboard of a form: the dialog manager moves the focus and presses buttons, but it does
// not know which controls the user can see, nor our labels and frames.
namespace platform {
namespace {

bool IsContainer(HWND hwnd) {
    wchar_t cls[64];
    return GetClassNameW(hwnd, cls, 64) && std::wcscmp(cls, kContainerClass) == 0;
}

bool Contains(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The letter after the "&" of a caption ("&&" shows an ampersand), or 0.
wchar_t AccessKeyOf(const std::wstring& caption) {
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != L'&') continue;
        if (caption[i + 1] != L'&') return caption[i + 1];
        ++i;
    }
    return 0;
}

wchar_t Upper(wchar_t c) {
    CharUpperBuffW(&c, 1);
    return c;
}

std::wstring TextOf(HWND hwnd) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace

// The controls in the order the dialog manager walks them: the window's children front to back,
// each frame and picture box with its own children right after it.
std::vector<ControlInfo*> Form::TabOrder() const {
    std::vector<ControlInfo*> order;
    auto walk = [&](auto& self, HWND parent) -> void {
        for (HWND w = GetWindow(parent, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
            for (const auto& c : controls_)
                if (c->hwnd == w) order.push_back(c.get());
            if (IsContainer(w)) self(self, w);
        }
    };
    walk(walk, hwnd_);
    return order;
}

// Whether the user can see the control and reach it: shown and enabled, with its frames, and not
// behind a page (a frame or picture box above it that covers it whole). A control parked outside
// the window is left to the program, whose page comes in as the focus arrives.
bool Form::TakesPart(HWND hwnd) const {
    if (!IsWindowVisible(hwnd)) return false;
    RECT own, client, overlap;
    GetWindowRect(hwnd, &own);
    GetClientRect(hwnd_, &client);
    MapWindowPoints(hwnd_, nullptr, reinterpret_cast<POINT*>(&client), 2);
    const bool inWindow = IntersectRect(&overlap, &own, &client);
    for (HWND w = hwnd; w && w != hwnd_; w = GetParent(w)) {
        if (!IsWindowEnabled(w)) return false;
        for (HWND above = inWindow ? GetWindow(w, GW_HWNDPREV) : nullptr; above;
             above = GetWindow(above, GW_HWNDPREV)) {
            RECT r;
            if (IsWindowVisible(above) && IsContainer(above) && GetWindowRect(above, &r) && Contains(r, own))
                return false;
        }
    }
    return true;
}

// The next control that takes the focus by the Tab key, after (or before) the one given, which
// counts itself when after is false; wraps around the window.
HWND Form::NextTabStop(HWND from, bool previous, bool after) const {
    const std::vector<ControlInfo*> order = TabOrder();
    const int n = static_cast<int>(order.size());
    int at = previous ? n : -1;
    for (HWND w = from; w && w != hwnd_ && at == (previous ? n : -1); w = GetParent(w))
        for (int i = 0; i < n; ++i)
            if (order[static_cast<size_t>(i)]->hwnd == w) at = i;
    if (!after && at >= 0 && at < n) at += previous ? 1 : -1;
    for (int step = 1; step <= n; ++step) {
        const int i = ((previous ? at - step : at + step) % n + n) % n;
        const HWND w = order[static_cast<size_t>(i)]->hwnd;
        if ((GetWindowLongW(w, GWL_STYLE) & WS_TABSTOP) && TakesPart(w)) return w;
    }
    return nullptr;
}

// The focus to a control by Tab, an arrow or an access key. A text box keeps its text, caret and
// selection as they were (the old runtime did not select it all, as the dialog manager does); a
// program that wants the text selected says so in its GotFocus.
void Form::MoveFocus(HWND to) {
    if (to) SetFocus(to);
}

// A control turned off loses the focus and no control would have it: the keys would go to the
// window and a plain letter press the button it is the access key of. So the focus goes on to
// the next control as by Tab, and comes back when the control is turned on again while the focus
// still waits where it went. With the form behind another window, the same happens to the focus
// it gets back when it returns.
void Form::SetControlEnabled(ControlInfo& c, bool enabled) {
    const bool inFront = GetActiveWindow() == hwnd_;
    const HWND held = inFront ? GetFocus() : lastFocus_;
    const auto within = [](HWND outer, HWND w) { return w && (w == outer || IsChild(outer, w)); };
    const auto focusOn = [&](HWND to) {
        if (inFront)
            MoveFocus(to);
        else
            lastFocus_ = to;
    };
    EnableWindow(c.hwnd, enabled);
    InvalidateRect(c.hwnd, nullptr, TRUE);
    if (!enabled && within(c.hwnd, held)) {
        focusLentFrom_ = c.hwnd;
        focusLentTo_ = NextTabStop(c.hwnd, false);
        focusOn(focusLentTo_);
    } else if (enabled && c.hwnd == focusLentFrom_) {
        const bool waiting = focusLentTo_ ? within(focusLentTo_, held) : !held;
        focusLentFrom_ = focusLentTo_ = nullptr;
        if (waiting && TakesPart(c.hwnd)) focusOn(c.hwnd);
    }
}

// An access key: alone in the window it presses its button or takes the focus past its label or
// into its frame; shared by several controls it only moves the focus on to the next of them.
bool Form::AccessKey(wchar_t key, HWND focusWindow) {
    const std::vector<ControlInfo*> order = TabOrder();
    std::vector<size_t> found;
    const auto action = [&](size_t i) { return TraitsOf(order[i]->kind).accessKey; };
    for (size_t i = 0; i < order.size(); ++i) {
        const ControlInfo& c = *order[i];
        const bool captioned = action(i) != AccessKeyAction::None && !(c.row->style & Style::NoPrefix);
        if (!captioned || !TakesPart(c.hwnd)) continue;
        const wchar_t mine = AccessKeyOf(TextOf(c.hwnd));
        if (mine && Upper(mine) == Upper(key)) found.push_back(i);
    }
    if (found.empty()) return false;
    // Where the focus goes: a button itself, past a label, into a frame (its chosen option, else
    // its first control in tab order).
    const auto target = [&](size_t i) {
        if (action(i) == AccessKeyAction::Press) return order[i]->hwnd;
        const HWND from = order[i]->hwnd;
        for (size_t k = i + 1; k < order.size() && IsChild(from, order[k]->hwnd); ++k)
            if (TraitsOf(order[k]->kind).optionGroup &&
                SendMessageW(order[k]->hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED && TakesPart(order[k]->hwnd))
                return order[k]->hwnd;
        return NextTabStop(from, false);
    };
    if (found.size() == 1) {
        if (action(found[0]) == AccessKeyAction::MoveFocus)
            MoveFocus(target(found[0]));
        else
            SendMessageW(order[found[0]]->hwnd, BM_CLICK, 0, 0);
        return true;
    }
    size_t focus = order.size();
    for (HWND w = focusWindow; w && w != hwnd_ && focus == order.size(); w = GetParent(w))
        for (size_t i = 0; i < order.size(); ++i)
            if (order[i]->hwnd == w) focus = i;
    size_t next = found.front();
    for (size_t i : found)
        if (focus < order.size() && i > focus) {
            next = i;
            break;
        }
    // A label's control lies after it: from there the next press goes on to the next of them.
    if (focus < order.size() && target(next) == order[focus]->hwnd) {
        const size_t k = static_cast<size_t>(std::find(found.begin(), found.end(), next) - found.begin());
        next = found[(k + 1) % found.size()];
    }
    SetFocus(target(next));
    return true;
}

bool Form::TranslateKey(MSG& msg) {
    // A key goes to the window that had the focus when it was pressed; the focus may have gone
    // since (another program came to the front).
    const HWND focus = msg.hwnd;
    switch (msg.message) {
    case WM_KEYDOWN:
        if (msg.wParam == VK_TAB) {
            const LRESULT code = SendMessageW(msg.hwnd, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg));
            if (code & (DLGC_WANTTAB | DLGC_WANTMESSAGE)) break;  // a box moves on through WM_NEXTDLGCTL
            MoveFocus(NextTabStop(focus, GetKeyState(VK_SHIFT) < 0));
            return true;
        }
        break;
    case WM_CHAR: {
        if (msg.wParam == L'\t') break;
        const LRESULT code = SendMessageW(msg.hwnd, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg));
        if (code & (DLGC_WANTCHARS | DLGC_WANTMESSAGE)) break;
        // A focused button or check box takes Space itself (it pressed on the key-down and
        // clicks on the key-up); a blank as an access key needs Alt there.
        if (msg.wParam == L' ' && (code & DLGC_BUTTON)) {
            DispatchMessageW(&msg);
            return true;
        }
        [[fallthrough]];
    }
    case WM_SYSCHAR:
        // With no control focused the system sends every character as a system one; only with
        // Alt held is it an access key.
        if ((msg.message == WM_CHAR || (HIWORD(msg.lParam) & KF_ALTDOWN)) &&
            AccessKey(static_cast<wchar_t>(msg.wParam), focus))
            return true;
        // No control of ours has the key; the dialog manager would look again and find the
        // covered ones.
        DispatchMessageW(&msg);
        return true;
    default: break;
    }
    return IsDialogMessageW(hwnd_, &msg) != FALSE;
}

bool TranslateFormKeys(MSG& msg) {
    if (!msg.hwnd) return false;
    const HWND root = GetAncestor(msg.hwnd, GA_ROOT);
    if (!root) return false;
    wchar_t cls[64];
    auto* form = GetClassNameW(root, cls, 64) && std::wcscmp(cls, kFormClass) == 0
                     ? reinterpret_cast<Form*>(GetWindowLongPtrW(root, GWLP_USERDATA))
                     : nullptr;
    if (!form || form->hwnd_ != root) return IsDialogMessageW(root, &msg) != FALSE;
    bool handled = false;
    detail::Guarded([&] { handled = form->TranslateKey(msg); });
    return handled;
}

}  // namespace platform
