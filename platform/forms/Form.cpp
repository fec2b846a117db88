#include "platform/forms/Form.h"

#include "platform/forms/ControlKinds.h"
#include "platform/forms/DropTarget.h"
#include "platform/forms/FormInternals.h"
#include "platform/forms/Runtime.h"
#include "platform/forms/WindowClasses.h"

#include <commctrl.h>
#include <ole2.h>
#include <shellapi.h>

#include <stdexcept>

// Creation and lifecycle of a form: its window and controls from the table, showing, modal
// showing, unloading, geometry, and looking controls up by name.
namespace platform {
namespace {

using detail::kFirstControlId;

int gLoadedForms = 0;
Form::ModalResponder gModalResponder;

}  // namespace

Form::Form(const FormLayout& layout) : layout_(layout) {}

Form::~Form() {
    if (hwnd_) {
        unloading_ = true;
        DestroyWindow(hwnd_);
    }
}

void Form::Load() {
    if (hwnd_) return;
    RegisterWindowClasses(StaticWindowProc);
    tppX_ = platform::TwipsPerPixelX();
    tppY_ = platform::TwipsPerPixelY();

    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN;
    DWORD exStyle = WS_EX_CONTROLPARENT;
    const unsigned fs = layout_.style;
    if (!(fs & FormStyle::NoControlBox)) style |= WS_SYSMENU;
    if (fs & FormStyle::Sizable) style |= WS_THICKFRAME | WS_MAXIMIZEBOX;
    if (fs & FormStyle::FixedDialog)
        exStyle |= WS_EX_DLGMODALFRAME;
    else if (!(fs & FormStyle::NoMinButton))
        style |= WS_MINIMIZEBOX;
    if (fs & FormStyle::MaxButton) style |= WS_MAXIMIZEBOX;
    if (fs & FormStyle::ToolWindow) exStyle |= WS_EX_TOOLWINDOW;
    if (fs & FormStyle::TopMost) exStyle |= WS_EX_TOPMOST;

    RECT r{0, 0, TwipsToPixels(static_cast<float>(layout_.width), tppX_),
           TwipsToPixels(static_cast<float>(layout_.height), tppY_)};
    const bool hasMenuBar = [&] {
        for (const auto& m : layout_.menus)
            if (!m.parent && !(m.style & MenuStyle::Hidden)) return true;
        return false;
    }();
    AdjustWindowRectEx(&r, style, hasMenuBar, exStyle);
    const int w = r.right - r.left, h = r.bottom - r.top;
    int x = CW_USEDEFAULT, y = CW_USEDEFAULT;
    if (fs & FormStyle::CenterScreen) {
        x = (GetSystemMetrics(SM_CXSCREEN) - w) / 2;
        y = (GetSystemMetrics(SM_CYSCREEN) - h) / 2;
    }
    creating_ = true;
    hwnd_ = CreateWindowExW(exStyle, kFormClass, layout_.caption, style, x, y, w, h, nullptr, nullptr,
                            GetModuleHandleW(nullptr), this);
    if (!hwnd_) throw std::runtime_error("CreateWindowEx failed");
    ++gLoadedForms;
    try {
        CreateMenus();
        CreateControls();
    } catch (...) {
        // No half-made form stays behind.
        creating_ = false;
        unloading_ = true;
        DestroyWindow(hwnd_);
        throw;
    }
    creating_ = false;
    detail::Guarded([this] { Form_Load(); });
}

void Form::Show() {
    Load();
    if (!hwnd_) return;  // Form_Load unloaded it
    ShowWindow(hwnd_, SW_SHOW);
    SetForegroundWindow(hwnd_);
    FocusIfActive();
}

void Form::Hide() {
    if (hwnd_) ShowWindow(hwnd_, SW_HIDE);
}

void Form::Refresh() const {
    if (hwnd_) RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

bool Form::Visible() const { return hwnd_ && IsWindowVisible(hwnd_); }

bool Form::Minimized() const { return hwnd_ && IsIconic(hwnd_); }

void Form::ShowModal(Form* owner) {
    Load();
    if (!hwnd_) return;
    if (gModalResponder) {
        gModalResponder(*this);
        Hide();
        return;
    }
    HWND ownerHwnd = owner ? owner->hwnd() : GetActiveWindow();
    if (ownerHwnd == hwnd_) ownerHwnd = nullptr;
    if (ownerHwnd) {
        SetWindowLongPtrW(hwnd_, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(ownerHwnd));
        EnableWindow(ownerHwnd, FALSE);
    }
    ShowWindow(hwnd_, SW_SHOW);
    SetForegroundWindow(hwnd_);
    MSG msg;
    while (hwnd_ && IsWindowVisible(hwnd_)) {
        if (!GetMessageW(&msg, nullptr, 0, 0)) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (TranslateFormKeys(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    if (ownerHwnd) {
        EnableWindow(ownerHwnd, TRUE);
        SetForegroundWindow(ownerHwnd);
    }
}

Form::ModalResponder Form::SetModalResponder(ModalResponder responder) {
    ModalResponder previous = std::move(gModalResponder);
    gModalResponder = std::move(responder);
    return previous;
}

bool Form::Unload(int mode) {
    if (!hwnd_ || unloading_) return true;
    int cancel = 0;
    Form_QueryUnload(cancel, mode);
    if (cancel) return false;
    Form_Unload(cancel);
    if (cancel) return false;
    unloading_ = true;
    DestroyWindow(hwnd_);
    return true;
}

std::wstring Form::Caption() const {
    std::wstring text(GetWindowTextLengthW(hwnd_) + 1, L'\0');
    text.resize(GetWindowTextW(hwnd_, text.data(), static_cast<int>(text.size())));
    return text;
}

void Form::SetCaption(const std::wstring& caption) { SetWindowTextW(hwnd_, caption.c_str()); }

namespace {
RECT OuterRect(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return r;
}
RECT ClientRect(HWND hwnd) {
    RECT r{};
    GetClientRect(hwnd, &r);
    return r;
}
}  // namespace

float Form::Left() const { return static_cast<float>(OuterRect(hwnd_).left) * tppX_; }
float Form::Top() const { return static_cast<float>(OuterRect(hwnd_).top) * tppY_; }
float Form::Width() const {
    const RECT r = OuterRect(hwnd_);
    return static_cast<float>(r.right - r.left) * tppX_;
}
float Form::Height() const {
    const RECT r = OuterRect(hwnd_);
    return static_cast<float>(r.bottom - r.top) * tppY_;
}
float Form::ScaleWidth() const { return static_cast<float>(ClientRect(hwnd_).right) * tppX_; }
float Form::ScaleHeight() const { return static_cast<float>(ClientRect(hwnd_).bottom) * tppY_; }

void Form::Move(float left, float top) {
    SetWindowPos(hwnd_, nullptr, TwipsToPixels(left, tppX_), TwipsToPixels(top, tppY_), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::Move(float left, float top, float width, float height) {
    SetWindowPos(hwnd_, nullptr, TwipsToPixels(left, tppX_), TwipsToPixels(top, tppY_), TwipsToPixels(width, tppX_),
                 TwipsToPixels(height, tppY_), SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::SetEnabled(bool enabled) { EnableWindow(hwnd_, enabled); }

bool Form::Enabled() const { return hwnd_ && IsWindowEnabled(hwnd_); }

void Form::SetMousePointerBusy(bool busy) {
    SetPropW(hwnd_, L"PandrelBusy", reinterpret_cast<HANDLE>(static_cast<intptr_t>(busy)));
    SetCursor(LoadCursorW(nullptr, busy ? IDC_WAIT : IDC_ARROW));
}

void Form::SetTopMost(bool topMost) {
    SetWindowPos(hwnd_, topMost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Form::SetIcon(HICON icon) { SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon)); }

void Form::Activate() {
    ShowWindow(hwnd_, IsIconic(hwnd_) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(hwnd_);
    FocusIfActive();
}

bool Form::RestoreFocus() {
    const HWND target =
        lastFocus_ && IsChild(hwnd_, lastFocus_) && TakesPart(lastFocus_) ? lastFocus_ : NextTabStop(nullptr, false);
    if (!target) return false;
    SetFocus(target);
    return true;
}

// A form made the foreground one while it was hidden (for a tray icon's menu) is active before it
// is shown, so showing it brings no activation: its controls get the focus all the same.
void Form::FocusIfActive() {
    if (GetActiveWindow() == hwnd_ && !IsIconic(hwnd_) && !IsChild(hwnd_, GetFocus())) RestoreFocus();
}

void Form::TakeForeground() { SetForegroundWindow(hwnd_); }

HICON Form::ClassIcon() const { return reinterpret_cast<HICON>(GetClassLongPtrW(hwnd_, GCLP_HICON)); }

ControlRef Form::Ref(const wchar_t* name, int index) const {
    for (const auto& c : controls_)
        if (c->index == index && c->name == name) return ControlRef{c.get()};
    throw std::out_of_range("no control " + ErrorText(name) + "(" + std::to_string(index) + ")");
}

bool Form::Has(const wchar_t* name, int index) const {
    for (const auto& c : controls_)
        if (c->index == index && c->name == name) return true;
    return false;
}

std::vector<int> Form::Indices(const wchar_t* name) const {
    std::vector<int> indices;
    for (const auto& c : controls_)
        if (c->name == name) indices.push_back(c->index);
    return indices;
}
void Form::SetToolTip(ControlInfo& c, const std::wstring& text) {
    if (!c.hwnd) return;
    if (!toolTip_) {
        toolTip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0,
                                   0, 0, 0, hwnd_, nullptr, GetModuleHandleW(nullptr), nullptr);
        SendMessageW(toolTip_, TTM_SETMAXTIPWIDTH, 0, 400);
    }
    c.toolTip = text;
    TTTOOLINFOW ti{};
    ti.cbSize = sizeof ti;
    ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    ti.hwnd = hwnd_;
    ti.uId = reinterpret_cast<UINT_PTR>(c.hwnd);
    ti.lpszText = c.toolTip.data();
    SendMessageW(toolTip_, c.hasToolTip ? TTM_UPDATETIPTEXTW : TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
    c.hasToolTip = true;
}

void Form::SetToolTipsEnabled(bool enabled) {
    if (toolTip_) SendMessageW(toolTip_, TTM_ACTIVATE, enabled, 0);
}

ControlInfo* Form::FindByHwnd(HWND hwnd) {
    for (auto& c : controls_)
        if (c->hwnd == hwnd) return c.get();
    return nullptr;
}

ControlInfo* Form::FindById(int id) {
    for (auto& c : controls_)
        if (c->id == id) return c.get();
    return nullptr;
}

HWND Form::ContainerOf(const ControlLayout& row) const {
    if (!row.container) return hwnd_;
    return Ref(row.container, row.containerIndex).hwnd();
}

void Form::CreateControls() {
    int nextId = kFirstControlId;
    bool firstOption = true;
    HWND lastOptionParent = nullptr;
    for (const ControlLayout& row : layout_.controls) {
        const KindTraits& kind = TraitsOf(row.kind);  // before the control joins the form
        auto info = std::make_unique<ControlInfo>();
        info->row = &row;
        info->name = row.name;
        info->index = row.index;
        info->kind = row.kind;
        info->id = nextId++;
        info->form = this;
        ControlInfo& c = *info;
        controls_.push_back(std::move(info));

        if (kind.timer) {
            c.timerInterval = row.value;
            Timer(ControlRef{&c}).SetEnabled(!(row.style & Style::Disabled));
            continue;
        }
        HWND parent = ContainerOf(row);
        if (kind.optionGroup) {
            firstOption = parent != lastOptionParent;
            lastOptionParent = parent;
        } else {
            lastOptionParent = nullptr;
        }
        c.hwnd = CreateControlWindow(row, parent, c.id, tppX_, tppY_, firstOption);
        // The control's own procedure is replaced, not chained through the common controls'
        // subclass list: that list is a window property, and under Wine reading one costs a
        // trip to the server on every message the control gets.
        SetWindowLongPtrW(c.hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&c));
        c.controlProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(c.hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Form::StaticControlProc)));
        if (row.style & Style::OleDrop) {
            DragAcceptFiles(c.hwnd, TRUE);
            RegisterDropTarget(c.hwnd, [this, &c](const std::vector<std::wstring>& files) { FireDrop(c, files); });
        }
        if (row.toolTip) SetToolTip(c, row.toolTip);
        if (kind.value) c.lastValue = kind.value(c.hwnd);
    }
}

void Form::DestroyWindowState() {
    for (auto& c : controls_) {
        if (TraitsOf(c->kind).timer && c->timerEnabled) KillTimer(hwnd_, static_cast<UINT_PTR>(c->id));
        if (c->hwnd && (c->row->style & Style::OleDrop)) RevokeDragDrop(c->hwnd);
    }
    controls_.clear();
    for (auto& m : menus_)
        if (m->popup && !m->owner) DestroyMenu(m->popup);  // popups in a menu die with it
    menus_.clear();
    menuBar_ = nullptr;
    toolTip_ = nullptr;
    lastFocus_ = focusLentFrom_ = focusLentTo_ = nullptr;
    hwnd_ = nullptr;
    unloading_ = false;
    if (--gLoadedForms == 0) PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
}

int RunMessageLoop() {
    MSG msg;
    while (gLoadedForms > 0) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got <= 0) return got == 0 ? static_cast<int>(msg.wParam) : 1;
        if (TranslateFormKeys(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}

}  // namespace platform
