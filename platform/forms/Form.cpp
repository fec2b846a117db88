#include "Form.h"

#include "DropTarget.h"
#include "MsgBox.h"
#include "Runtime.h"
#include "WindowClasses.h"

#include <commctrl.h>
#include <shellapi.h>
#include <ole2.h>
#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {
namespace {

constexpr int kFirstControlId = 1000;
constexpr int kFirstMenuId = 20000;

int gLoadedForms = 0;
Form::ModalResponder gModalResponder;

int ToPixels(float twips, float tpp) { return static_cast<int>(std::lround(twips / tpp)); }

int ShiftState() {
    int shift = 0;
    if (GetKeyState(VK_SHIFT) < 0) shift |= vbShiftMask;
    if (GetKeyState(VK_CONTROL) < 0) shift |= vbCtrlMask;
    if (GetKeyState(VK_MENU) < 0) shift |= vbAltMask;
    return shift;
}

int ButtonsOf(WPARAM wp) {
    int b = 0;
    if (wp & MK_LBUTTON) b |= vbLeftButton;
    if (wp & MK_RBUTTON) b |= vbRightButton;
    if (wp & MK_MBUTTON) b |= vbMiddleButton;
    return b;
}

// Posted to a form to run the work queued by RunAfterLoad.
constexpr UINT kRunAfterLoadMessage = WM_APP + 0x3F00;

// What no handler traps ends the program after the runtime's error message.
void ReportUnhandled(const char* what) {
    std::wstring text = L"Laufzeitfehler: ";
    for (const char* p = what; *p; ++p) text += static_cast<wchar_t>(static_cast<unsigned char>(*p));
    MsgBox(text, vbCritical);
    ExitProcess(1);
}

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
    if (fs & FormStyle::FixedDialog) exStyle |= WS_EX_DLGMODALFRAME;
    else if (!(fs & FormStyle::NoMinButton)) style |= WS_MINIMIZEBOX;
    if (fs & FormStyle::MaxButton) style |= WS_MAXIMIZEBOX;
    if (fs & FormStyle::ToolWindow) exStyle |= WS_EX_TOOLWINDOW;
    if (fs & FormStyle::TopMost) exStyle |= WS_EX_TOPMOST;

    RECT r{0, 0, ToPixels(static_cast<float>(layout_.width), tppX_), ToPixels(static_cast<float>(layout_.height), tppY_)};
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
    CreateMenus();
    CreateControls();
    creating_ = false;
    try {
        Form_Load();
    } catch (const std::exception& e) {
        ReportUnhandled(e.what());
    }
}

void Form::Show() {
    Load();
    if (!hwnd_) return;  // Form_Load unloaded it
    ShowWindow(hwnd_, SW_SHOW);
    SetForegroundWindow(hwnd_);
}

void Form::Hide() {
    if (hwnd_) ShowWindow(hwnd_, SW_HIDE);
}

bool Form::Visible() const { return hwnd_ && IsWindowVisible(hwnd_); }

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
        if (IsDialogMessageW(GetAncestor(msg.hwnd, GA_ROOT), &msg)) continue;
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
    SetWindowPos(hwnd_, nullptr, ToPixels(left, tppX_), ToPixels(top, tppY_), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::Move(float left, float top, float width, float height) {
    SetWindowPos(hwnd_, nullptr, ToPixels(left, tppX_), ToPixels(top, tppY_), ToPixels(width, tppX_),
                 ToPixels(height, tppY_), SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::SetEnabled(bool enabled) { EnableWindow(hwnd_, enabled); }

void Form::SetMousePointerBusy(bool busy) {
    SetPropW(hwnd_, L"PandrelBusy", reinterpret_cast<HANDLE>(static_cast<intptr_t>(busy)));
    SetCursor(LoadCursorW(nullptr, busy ? IDC_WAIT : IDC_ARROW));
}

void Form::SetTopMost(bool topMost) {
    SetWindowPos(hwnd_, topMost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Form::Activate() {
    ShowWindow(hwnd_, IsIconic(hwnd_) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(hwnd_);
}

ControlRef Form::Ref(const wchar_t* name, int index) const {
    for (const auto& c : controls_)
        if (c->index == index && c->name == name) return ControlRef{c.get()};
    std::string what = "no control ";
    for (const wchar_t* p = name; *p; ++p) what += static_cast<char>(*p);
    throw std::out_of_range(what + "(" + std::to_string(index) + ")");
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

MenuItem Form::Menu(const wchar_t* name, int index) const {
    for (const auto& m : menus_)
        if (m->row->index == index && std::wstring(m->row->name) == name)
            return MenuItem(const_cast<Form*>(this), m.get());
    throw std::out_of_range("no such menu entry");
}

namespace {
Form::PopupResponder gPopupResponder;
}

Form::PopupResponder Form::SetPopupResponder(PopupResponder responder) {
    PopupResponder previous = std::move(gPopupResponder);
    gPopupResponder = std::move(responder);
    return previous;
}

void Form::PopupMenu(const wchar_t* menuName, const wchar_t* defaultItem, int defaultIndex) {
    MenuInfo* top = nullptr;
    for (const auto& m : menus_)
        if (!m->row->parent && std::wstring(m->row->name) == menuName) top = m.get();
    if (!top || !top->popup) return;
    if (gPopupResponder) {
        const PopupChoice choice = gPopupResponder(menuName, defaultItem ? defaultItem : L"");
        if (!choice.name.empty()) FireMenuClick(choice.name.c_str(), choice.index);
        return;
    }
    int defaultId = -1;
    if (defaultItem)
        for (const auto& m : menus_)
            if (std::wstring(m->row->name) == defaultItem && (defaultIndex < 0 || m->row->index == defaultIndex))
                defaultId = m->id;
    SetMenuDefaultItem(top->popup, static_cast<UINT>(defaultId), FALSE);
    POINT pt;
    GetCursorPos(&pt);
    SetForegroundWindow(hwnd_);  // so the menu closes when the user clicks elsewhere
    const int id = TrackPopupMenu(top->popup, TPM_RETURNCMD | TPM_RIGHTBUTTON, pt.x, pt.y, 0, hwnd_, nullptr);
    PostMessageW(hwnd_, WM_NULL, 0, 0);
    for (const auto& m : menus_)
        if (m->id == id) FireMenuClick(m->row->name, m->row->index);
}

void Form::SetToolTip(ControlInfo& c, const std::wstring& text) {
    if (!c.hwnd) return;
    if (!toolTip_) {
        toolTip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                   0, 0, 0, 0, hwnd_, nullptr, GetModuleHandleW(nullptr), nullptr);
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

void Form::Bind(const wchar_t* control, Event event, std::function<void(EventArgs&)> call) {
    handlers_[{control, event}] = Handler{std::move(call)};
}

bool Form::IsBound(const std::wstring& control, Event event) const {
    return handlers_.count({control, event}) != 0;
}

void Form::Fire(const wchar_t* control, Event event, EventArgs args) {
    auto it = handlers_.find({control, event});
    if (it == handlers_.end()) return;
    it->second.call(args);
}

void Form::FireMenuClick(const wchar_t* menuName, int index) {
    auto it = menuHandlers_.find(menuName);
    if (it != menuHandlers_.end()) it->second(index);
}

void Form::Dispatch(ControlInfo& info, Event event, EventArgs args) {
    if (creating_) return;
    auto it = handlers_.find({info.name, event});
    if (it == handlers_.end()) return;
    args.index = info.index;
    try {
        it->second.call(args);
    } catch (const std::exception& e) {
        ReportUnhandled(e.what());
    }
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
        auto info = std::make_unique<ControlInfo>();
        info->row = &row;
        info->name = row.name;
        info->index = row.index;
        info->kind = row.kind;
        info->id = nextId++;
        info->form = this;
        ControlInfo& c = *info;
        controls_.push_back(std::move(info));

        if (row.kind == Kind::Timer) {
            c.timerInterval = row.value;
            Timer(ControlRef{&c}).SetEnabled(!(row.style & Style::Disabled));
            continue;
        }
        HWND parent = ContainerOf(row);
        if (row.kind == Kind::OptionButton) {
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
        if (row.kind == Kind::CheckBox || row.kind == Kind::OptionButton)
            c.lastValue = static_cast<int>(SendMessageW(c.hwnd, BM_GETCHECK, 0, 0));
        if (row.kind == Kind::Slider) c.lastValue = static_cast<int>(SendMessageW(c.hwnd, TBM_GETPOS, 0, 0));
    }
}

void Form::CreateMenus() {
    if (layout_.menus.empty()) return;
    int nextId = kFirstMenuId;
    for (const MenuLayout& m : layout_.menus) {
        auto info = std::make_unique<MenuInfo>();
        info->row = &m;
        info->id = nextId++;
        menus_.push_back(std::move(info));
    }
    auto hasChildren = [&](const MenuLayout& m) {
        for (const MenuLayout& c : layout_.menus)
            if (c.parent && std::wstring(c.parent) == m.name) return true;
        return false;
    };
    for (auto& info : menus_)
        if (hasChildren(*info->row)) info->popup = CreatePopupMenu();
    menuBar_ = CreateMenu();
    bool anyInBar = false;
    for (auto& info : menus_) {
        const MenuLayout& m = *info->row;
        HMENU owner = menuBar_;
        if (m.parent) {
            owner = nullptr;
            for (auto& p : menus_)
                if (std::wstring(p->row->name) == m.parent) owner = p->popup;
        } else if (m.style & MenuStyle::Hidden) {
            continue;  // only opened as a popup menu
        } else {
            anyInBar = true;
        }
        if (!owner) continue;
        info->owner = owner;
        if (std::wstring(m.caption) == L"-") {
            AppendMenuW(owner, MF_SEPARATOR, info->id, nullptr);
            continue;
        }
        UINT flags = MF_STRING;
        if (m.style & MenuStyle::Checked) flags |= MF_CHECKED;
        if (m.style & MenuStyle::Disabled) flags |= MF_GRAYED;
        if (info->popup)
            AppendMenuW(owner, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(info->popup), m.caption);
        else
            AppendMenuW(owner, flags, info->id, m.caption);
    }
    if (anyInBar)
        SetMenu(hwnd_, menuBar_);
    else {
        DestroyMenu(menuBar_);
        menuBar_ = nullptr;
    }
}

void Form::DestroyWindowState() {
    for (auto& c : controls_) {
        if (c->kind == Kind::Timer && c->timerEnabled) KillTimer(hwnd_, static_cast<UINT_PTR>(c->id));
        if (c->hwnd && (c->row->style & Style::OleDrop)) RevokeDragDrop(c->hwnd);
    }
    controls_.clear();
    for (auto& m : menus_)
        if (m->popup && !m->owner) DestroyMenu(m->popup);  // popups in a menu die with it
    menus_.clear();
    menuBar_ = nullptr;
    toolTip_ = nullptr;
    lastFocus_ = nullptr;
    hwnd_ = nullptr;
    unloading_ = false;
    if (--gLoadedForms == 0) PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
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
        // Enter and Escape, as the dialog manager reports them: the default or cancel button.
        const unsigned wanted = id == IDOK ? Style::Default : Style::Cancel;
        for (auto& c : controls_)
            if (c->kind == Kind::Button && (c->row->style & wanted) && IsWindowEnabled(c->hwnd) && IsWindowVisible(c->hwnd)) {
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
    switch (c->kind) {
        case Kind::Button:
            if (code == BN_CLICKED) Dispatch(*c, Event::Click, {});
            return true;
        case Kind::CheckBox:
            if (code == BN_CLICKED) {
                c->lastValue = static_cast<int>(SendMessageW(c->hwnd, BM_GETCHECK, 0, 0));
                Dispatch(*c, Event::Click, {});
            }
            return true;
        case Kind::OptionButton:
            if (code == BN_CLICKED) {
                const int now = static_cast<int>(SendMessageW(c->hwnd, BM_GETCHECK, 0, 0));
                const bool changed = now != c->lastValue;
                for (auto& o : controls_)  // the group's other buttons were cleared by the control
                    if (o->kind == Kind::OptionButton && o->hwnd)
                        o->lastValue = static_cast<int>(SendMessageW(o->hwnd, BM_GETCHECK, 0, 0));
                if (now == BST_CHECKED && changed) Dispatch(*c, Event::Click, {});
            }
            return true;
        case Kind::TextBox:
            if (code == EN_CHANGE) Dispatch(*c, Event::Change, {});
            return true;
        case Kind::ListBox:
            if (code == LBN_SELCHANGE) Dispatch(*c, Event::Click, {});
            if (code == LBN_DBLCLK) Dispatch(*c, Event::DblClick, {});
            return true;
        case Kind::ComboBox:
            if (code == CBN_SELCHANGE) Dispatch(*c, Event::Click, {});
            if (code == CBN_EDITCHANGE) Dispatch(*c, Event::Change, {});
            if (code == CBN_DBLCLK) Dispatch(*c, Event::DblClick, {});
            return true;
        default:
            return false;
    }
}

bool Form::OnNotify(LPARAM lp, LRESULT& result) {
    const auto* hdr = reinterpret_cast<const NMHDR*>(lp);
    ControlInfo* c = FindByHwnd(hdr->hwndFrom);
    if (!c) return false;
    result = 0;
    if (c->kind == Kind::ListView) {
        switch (hdr->code) {
            case LVN_GETDISPINFOW: {
                auto& item = reinterpret_cast<NMLVDISPINFOW*>(const_cast<NMHDR*>(hdr))->item;
                if ((item.mask & LVIF_TEXT) && c->itemText && item.cchTextMax > 0) {
                    const std::wstring text = c->itemText(item.iItem + 1, item.iSubItem + 1);
                    const size_t n = std::min(text.size(), static_cast<size_t>(item.cchTextMax - 1));
                    text.copy(item.pszText, n);
                    item.pszText[n] = L'\0';
                }
                return true;
            }
            case LVN_COLUMNCLICK: {
                EventArgs args;
                args.number = reinterpret_cast<const NMLISTVIEW*>(lp)->iSubItem + 1;
                Dispatch(*c, Event::ColumnClick, args);
                return true;
            }
            case NM_CLICK: {
                const auto* ia = reinterpret_cast<const NMITEMACTIVATE*>(lp);
                if (ia->iItem >= 0) {
                    EventArgs args;
                    args.number = ia->iItem + 1;
                    Dispatch(*c, Event::ItemClick, args);
                }
                Dispatch(*c, Event::Click, {});
                return true;
            }
            case NM_DBLCLK:
                Dispatch(*c, Event::DblClick, {});
                return true;
            case NM_RCLICK: {
                // The list view swallows the right button's release; report it from here.
                POINT pt;
                GetCursorPos(&pt);
                ScreenToClient(c->hwnd, &pt);
                EventArgs args;
                args.button = vbRightButton;
                args.shift = ShiftState();
                args.x = static_cast<float>(pt.x) * tppX_;
                args.y = static_cast<float>(pt.y) * tppY_;
                Dispatch(*c, Event::MouseUp, args);
                return true;
            }
            case LVN_ITEMCHANGED: {
                const auto* lv = reinterpret_cast<const NMLISTVIEW*>(lp);
                if ((lv->uChanged & LVIF_STATE) &&
                    ((lv->uNewState ^ lv->uOldState) & LVIS_STATEIMAGEMASK) && lv->uOldState & LVIS_STATEIMAGEMASK) {
                    EventArgs args;
                    args.number = lv->iItem + 1;
                    Dispatch(*c, Event::ItemCheck, args);
                }
                return true;
            }
            default:
                return false;
        }
    }
    if (c->kind == Kind::TabStrip && hdr->code == TCN_SELCHANGE) {
        Dispatch(*c, Event::Click, {});
        return true;
    }
    return false;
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
        for (auto& w : work) w();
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
            if (ControlInfo* c = FindByHwnd(reinterpret_cast<HWND>(lp)); c && c->kind == Kind::Slider) {
                const int pos = static_cast<int>(SendMessageW(c->hwnd, TBM_GETPOS, 0, 0));
                if (LOWORD(wp) == TB_THUMBTRACK) {
                    Dispatch(*c, Event::Scroll, {});
                } else if (pos != c->lastValue) {
                    c->lastValue = pos;
                    Dispatch(*c, Event::Change, {});
                }
                return 0;
            }
            break;
        case WM_TIMER:
            if (ControlInfo* c = FindById(static_cast<int>(wp)); c && c->kind == Kind::Timer) {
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
                if (c->kind == Kind::StatusBar) SendMessageW(c->hwnd, WM_SIZE, 0, 0);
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
            if (HIWORD(wp) || inside(GetFocus())) break;
            HWND target = inside(lastFocus_) && IsWindowVisible(lastFocus_) && IsWindowEnabled(lastFocus_)
                              ? lastFocus_
                              : GetNextDlgTabItem(hwnd_, nullptr, FALSE);
            if (!target) break;
            SetFocus(target);
            return 0;
        }
        case WM_SETCURSOR:
            if (GetPropW(hwnd_, L"PandrelBusy")) {
                SetCursor(LoadCursorW(nullptr, IDC_WAIT));
                return TRUE;
            }
            break;
        case WM_CLOSE:
            Unload(vbFormControlMenu);
            return 0;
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
        default:
            break;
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
            break;
        case WM_LBUTTONDOWN: mouse(Event::MouseDown, vbLeftButton); break;
        case WM_RBUTTONDOWN: mouse(Event::MouseDown, vbRightButton); break;
        case WM_MBUTTONDOWN: mouse(Event::MouseDown, vbMiddleButton); break;
        case WM_LBUTTONUP: mouse(Event::MouseUp, vbLeftButton); break;
        case WM_RBUTTONUP: mouse(Event::MouseUp, vbRightButton); break;
        case WM_MBUTTONUP: mouse(Event::MouseUp, vbMiddleButton); break;
        case WM_MOUSEMOVE: mouse(Event::MouseMove, ButtonsOf(wp)); break;
        case WM_LBUTTONDBLCLK:
            if (c.kind == Kind::Label || c.kind == Kind::PictureBox || c.kind == Kind::Image)
                Dispatch(c, Event::DblClick, {});
            break;
        case WM_SETFOCUS: Dispatch(c, Event::GotFocus, {}); break;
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
        default:
            break;
    }
    LRESULT r = CallWindowProcW(c.controlProc, hwnd, msg, wp, lp);
    // Labels, pictures and images report clicks too.
    if (msg == WM_LBUTTONUP && (c.kind == Kind::Label || c.kind == Kind::PictureBox || c.kind == Kind::Image))
        Dispatch(c, Event::Click, {});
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
    return form->WindowProc(msg, wp, lp);
}

LRESULT CALLBACK Form::StaticControlProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* c = reinterpret_cast<ControlInfo*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    return c ? c->form->ControlProc(*c, hwnd, msg, wp, lp) : DefWindowProcW(hwnd, msg, wp, lp);
}

int RunMessageLoop() {
    MSG msg;
    while (gLoadedForms > 0) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got <= 0) return got == 0 ? static_cast<int>(msg.wParam) : 1;
        if (msg.hwnd && IsDialogMessageW(GetAncestor(msg.hwnd, GA_ROOT), &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}

}  // namespace platform
