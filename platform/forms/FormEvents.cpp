#include "platform/forms/Form.h"

#include "platform/forms/ControlKinds.h"
#include "platform/forms/DropTarget.h"
#include "platform/forms/FormInternals.h"
#include "platform/forms/Runtime.h"

#include <commctrl.h>
#include <shellapi.h>
#include <windowsx.h>

#include <algorithm>
#include <cwchar>
#include <stdexcept>
#include <string>

// Event decoding: the window procedures of forms and controls turn messages into the events
// bound with On, each entry guarded so an error gets the runtime's error box.
namespace platform {
int detail::ShiftState() {
    int shift = 0;
    if (GetKeyState(VK_SHIFT) < 0) shift |= vbShiftMask;
    if (GetKeyState(VK_CONTROL) < 0) shift |= vbCtrlMask;
    if (GetKeyState(VK_MENU) < 0) shift |= vbAltMask;
    return shift;
}

namespace {

using detail::Guarded;
using detail::kFirstMenuId;
using detail::kRunAfterLoadMessage;
using detail::ShiftState;

// The boxes that take every key the dialog manager hands them, Tab and Escape included.
bool WantsReturn(const ControlInfo& c) {
    const auto wants = TraitsOf(c.kind).wantsReturn;
    return wants && wants(*c.row);
}

int ButtonsOf(WPARAM wp) {
    int b = 0;
    if (wp & MK_LBUTTON) b |= vbLeftButton;
    if (wp & MK_RBUTTON) b |= vbRightButton;
    if (wp & MK_MBUTTON) b |= vbMiddleButton;
    return b;
}

#ifdef NDEBUG
bool gStrictBindings = false;
#else
bool gStrictBindings = true;
#endif

}  // namespace

void Form::SetStrictBindings(bool strict) { gStrictBindings = strict; }

void Form::BindingFault(const wchar_t* what, const wchar_t* name) {
    if (!gStrictBindings) return;
    throw std::logic_error(ErrorText(what) + ErrorText(name));
}

void Form::Bind(const wchar_t* control, Event event, std::function<void(EventArgs&)> call) {
    const bool known = std::any_of(layout_.controls.begin(), layout_.controls.end(),
                                   [&](const ControlLayout& row) { return std::wcscmp(row.name, control) == 0; });
    if (!known) BindingFault(L"On() for a control the form does not have: ", control);
    handlers_[{control, event}] = Handler{std::move(call)};
}

void Form::BindMenu(const wchar_t* menu, std::function<void(int)> call) {
    const bool known = std::any_of(layout_.menus.begin(), layout_.menus.end(),
                                   [&](const MenuLayout& row) { return std::wcscmp(row.name, menu) == 0; });
    if (!known) BindingFault(L"OnMenu() for a menu entry the form does not have: ", menu);
    menuHandlers_[menu] = std::move(call);
}

bool Form::IsBound(const std::wstring& control, Event event) const { return handlers_.count({control, event}) != 0; }

void Form::Fire(const wchar_t* control, Event event, EventArgs args) {
    auto it = handlers_.find({control, event});
    if (it == handlers_.end()) return;
    it->second.call(args);
}

void Form::Dispatch(ControlInfo& info, Event event, EventArgs args) {
    if (creating_) return;
    auto it = handlers_.find({info.name, event});
    if (it == handlers_.end()) return;
    args.index = info.index;
    Guarded([&] { it->second.call(args); });
}

void Form::FireDrop(ControlInfo& info, const std::vector<std::wstring>& files) {
    EventArgs args;
    args.files = &files;
    // The drop point: the cursor, in the control's own coordinates.
    POINT pt;
    GetCursorPos(&pt);
    ScreenToClient(info.hwnd, &pt);
    args.x = static_cast<float>(pt.x) * tppX_;
    args.y = static_cast<float>(pt.y) * tppY_;
    Dispatch(info, Event::OLEDragDrop, args);
}

bool Form::OnCommand(WPARAM wp, LPARAM lp) {
    const int id = LOWORD(wp);
    const int code = HIWORD(wp);
    HWND from = reinterpret_cast<HWND>(lp);
    if (id >= kFirstMenuId && (code == 0 || code == 1) && !from) {
        for (const auto& m : menus_)
            if (m->id == id) FireMenuClick(m->row->name, m->row->index);
        return true;
    }
    if (id == IDOK || id == IDCANCEL) {
        // Enter on a button presses that button; the dialog manager reports it as IDOK with the
        // focus in lParam when the button is not the default one.
        if (ControlInfo* focus = id == IDOK ? FindByHwnd(from ? from : GetFocus()) : nullptr;
            focus && TraitsOf(focus->kind).pushButton) {
            Dispatch(*focus, Event::Click, {});
            return true;
        }
        // Elsewhere Enter and Escape, as the dialog manager reports them: the default or cancel button.
        const unsigned wanted = id == IDOK ? Style::Default : Style::Cancel;
        for (auto& c : controls_)
            if (TraitsOf(c->kind).pushButton && (c->row->style & wanted) && IsWindowEnabled(c->hwnd) &&
                IsWindowVisible(c->hwnd)) {
                Dispatch(*c, Event::Click, {});
                return true;
            }
        if (ControlInfo* focus = FindByHwnd(GetFocus())) {
            int key = id == IDOK ? VK_RETURN : VK_ESCAPE;
            EventArgs args;
            args.key = &key;
            Dispatch(*focus, Event::KeyPress, args);
        }
        return true;
    }
    ControlInfo* c = from ? FindByHwnd(from) : FindById(id);
    if (!c) return false;
    const KindTraits& kind = TraitsOf(c->kind);
    if (kind.commands.empty()) return false;
    for (const CommandEvent& command : kind.commands) {
        if (command.code != code) continue;
        if (!kind.value) {
            Dispatch(*c, command.event, {});
        } else if (!kind.optionGroup) {
            c->lastValue = kind.value(c->hwnd);
            Dispatch(*c, command.event, {});
        } else {
            const int now = kind.value(c->hwnd);
            const bool changed = now != c->lastValue;
            for (auto& o : controls_)  // the group's other buttons were cleared by the control
                if (o->kind == c->kind && o->hwnd) o->lastValue = kind.value(o->hwnd);
            if (now == BST_CHECKED && changed) Dispatch(*c, command.event, {});
        }
    }
    return true;
}

bool Form::OnNotify(LPARAM lp, LRESULT& result) {
    const auto* hdr = reinterpret_cast<const NMHDR*>(lp);
    ControlInfo* c = FindByHwnd(hdr->hwndFrom);
    if (!c) return false;
    result = 0;
    const auto notify = TraitsOf(c->kind).notify;
    return notify && notify(*this, *c, *hdr, result);
}

void Form::RunAfterLoad(std::function<void()> work) {
    afterLoad_.push_back(std::move(work));
    PostMessageW(hwnd_, kRunAfterLoadMessage, 0, 0);
}

LRESULT Form::WindowProc(UINT msg, WPARAM wp, LPARAM lp) {
    LRESULT result = 0;
    if (msg == kRunAfterLoadMessage) {
        auto work = std::move(afterLoad_);
        afterLoad_.clear();
        for (auto& w : work) Guarded(w);
        return 0;
    }
    if (Form_Message(msg, wp, lp, result)) return result;
    switch (msg) {
    case WM_COMMAND:
        if (OnCommand(wp, lp)) return 0;
        break;
    case WM_NOTIFY:
        if (OnNotify(lp, result)) return result;
        break;
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (ControlInfo* c = FindByHwnd(reinterpret_cast<HWND>(lp)); c && TraitsOf(c->kind).scroll) {
            TraitsOf(c->kind).scroll(*this, *c, LOWORD(wp));
            return 0;
        }
        break;
    case WM_TIMER:
        if (ControlInfo* c = FindById(static_cast<int>(wp)); c && TraitsOf(c->kind).timer) {
            Dispatch(*c, Event::Timer, {});
            return 0;
        }
        break;
    case WM_MOUSEMOVE:
        Form_MouseMove(ButtonsOf(wp), ShiftState(), static_cast<float>(GET_X_LPARAM(lp)) * tppX_,
                       static_cast<float>(GET_Y_LPARAM(lp)) * tppY_);
        return 0;
    case WM_SIZE:
        for (auto& c : controls_)
            if (TraitsOf(c->kind).followsFormSize) SendMessageW(c->hwnd, WM_SIZE, 0, 0);
        if (!creating_) Form_Resize();
        return 0;
    case WM_ACTIVATE: {
        const auto inside = [this](HWND w) { return w && IsChild(hwnd_, w); };
        if (LOWORD(wp) == WA_INACTIVE) {
            lastFocus_ = inside(GetFocus()) ? GetFocus() : nullptr;
            break;
        }
        if (!creating_) Form_Activate();
        // As the dialog manager does: the focus goes back to the control that had it, else to
        // the first one in tab order, not to the window itself (keys would miss the controls
        // and a letter would press the button it is the access key of).
        if (HIWORD(wp) || inside(GetFocus()) || !RestoreFocus()) break;
        return 0;
    }
    case WM_SETCURSOR:
        if (GetPropW(hwnd_, L"PandrelBusy")) {
            SetCursor(LoadCursorW(nullptr, IDC_WAIT));
            return TRUE;
        }
        break;
    case WM_NEXTDLGCTL:
        // From a multi-line or rich-text box (Tab, Shift+Tab) or the dialog manager (arrows).
        if (LOWORD(lp)) {
            if (reinterpret_cast<HWND>(wp)) MoveFocus(reinterpret_cast<HWND>(wp));
        } else {
            MoveFocus(NextTabStop(GetFocus(), wp != 0));
        }
        return 0;
    case WM_CLOSE: Unload(vbFormControlMenu); return 0;
    case WM_QUERYENDSESSION: {
        int cancel = 0;
        Form_QueryUnload(cancel, vbAppWindows);
        return cancel ? FALSE : TRUE;
    }
    case WM_ENDSESSION:
        // Windows ends: the form unloads as the old runtime did, so it can save its state.
        if (wp) Unload(vbAppWindows);
        return 0;
    case WM_DESTROY:
        RemovePropW(hwnd_, L"PandrelBusy");
        DestroyWindowState();
        return 0;
    default: break;
    }
    return DefWindowProcW(hwnd_, msg, wp, lp);
}

LRESULT Form::ControlProc(ControlInfo& c, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto mouse = [&](Event event, int button) {
        if (!IsBound(c.name, event)) return;
        EventArgs args;
        args.button = button;
        args.shift = ShiftState();
        args.x = static_cast<float>(GET_X_LPARAM(lp)) * tppX_;
        args.y = static_cast<float>(GET_Y_LPARAM(lp)) * tppY_;
        Dispatch(c, event, args);
    };
    switch (msg) {
    case WM_CHAR:
        // Their key-downs were the window's Escape and a move to the next control (a rich-text
        // box would type the tab after the focus has left it).
        if ((wp == VK_ESCAPE || wp == L'\t') && WantsReturn(c)) return 0;
        if (IsBound(c.name, Event::KeyPress)) {
            int key = static_cast<int>(wp);
            EventArgs args;
            args.key = &key;
            Dispatch(c, Event::KeyPress, args);
            if (key == 0) return 0;
            wp = static_cast<WPARAM>(key);
        }
        break;
    case WM_KEYDOWN:
    case WM_KEYUP:
        if (const Event event = msg == WM_KEYDOWN ? Event::KeyDown : Event::KeyUp; IsBound(c.name, event)) {
            int key = static_cast<int>(wp);
            EventArgs args;
            args.key = &key;
            args.shift = ShiftState();
            Dispatch(c, event, args);
            if (key == 0) return 0;
            wp = static_cast<WPARAM>(key);
        }
        // A multi-line box would ask its parent to close on Escape (and a frame or picture
        // box would go with all it holds): Escape does what it does in the rest of the window.
        if (msg == WM_KEYDOWN && wp == VK_ESCAPE && WantsReturn(c)) {
            SendMessageW(hwnd_, WM_COMMAND, IDCANCEL, 0);
            return 0;
        }
        break;
    case WM_LBUTTONDOWN: mouse(Event::MouseDown, vbLeftButton); break;
    case WM_RBUTTONDOWN: mouse(Event::MouseDown, vbRightButton); break;
    case WM_MBUTTONDOWN: mouse(Event::MouseDown, vbMiddleButton); break;
    case WM_LBUTTONUP: mouse(Event::MouseUp, vbLeftButton); break;
    case WM_RBUTTONUP: mouse(Event::MouseUp, vbRightButton); break;
    case WM_MBUTTONUP: mouse(Event::MouseUp, vbMiddleButton); break;
    case WM_MOUSEMOVE: mouse(Event::MouseMove, ButtonsOf(wp)); break;
    case WM_LBUTTONDBLCLK:
        if (TraitsOf(c.kind).mouseClicks) Dispatch(c, Event::DblClick, {});
        break;
    case WM_SETFOCUS:
        // The user (or the program) chose where the focus is: a control turned off before does
        // not take it back.
        if (hwnd != focusLentTo_) focusLentFrom_ = focusLentTo_ = nullptr;
        Dispatch(c, Event::GotFocus, {});
        break;
    case WM_KILLFOCUS: Dispatch(c, Event::LostFocus, {}); break;
    case WM_DROPFILES: {
        auto drop = reinterpret_cast<HDROP>(wp);
        const std::vector<std::wstring> files = DroppedFiles(drop);
        DragFinish(drop);
        FireDrop(c, files);
        return 0;
    }
    case WM_NCDESTROY:
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(c.controlProc));
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        return CallWindowProcW(c.controlProc, hwnd, msg, wp, lp);
    default: break;
    }
    LRESULT r = CallWindowProcW(c.controlProc, hwnd, msg, wp, lp);
    // Labels, pictures and images report clicks too.
    if (msg == WM_LBUTTONUP && TraitsOf(c.kind).mouseClicks) Dispatch(c, Event::Click, {});
    return r;
}

LRESULT CALLBACK Form::StaticWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        auto* form = static_cast<Form*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
        form->hwnd_ = hwnd;
    }
    auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!form || form->hwnd_ != hwnd) return DefWindowProcW(hwnd, msg, wp, lp);
    LRESULT result = 0;
    Guarded([&] { result = form->WindowProc(msg, wp, lp); });
    return result;
}

LRESULT CALLBACK Form::StaticControlProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* c = reinterpret_cast<ControlInfo*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!c) return DefWindowProcW(hwnd, msg, wp, lp);
    LRESULT result = 0;
    Guarded([&] { result = c->form->ControlProc(*c, hwnd, msg, wp, lp); });
    return result;
}

}  // namespace platform
