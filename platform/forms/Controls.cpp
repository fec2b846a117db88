// The base of every control wrapper, timers and menu entries.
#include "platform/forms/Controls.h"
#include "platform/forms/ControlHelpers.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormInternals.h"
#include "platform/forms/Runtime.h"
#include "platform/forms/WindowClasses.h"

#include <cmath>
#include <cstdlib>

namespace platform {

using namespace detail;

HWND ControlRef::hwnd() const { return info->hwnd; }
Kind ControlRef::kind() const { return info->kind; }

const std::wstring& Control::Name() const { return ref_.info->name; }
int Control::Index() const { return ref_.info->index; }
std::wstring Control::ToolTip() const { return ref_.info->toolTip; }

float Control::Tpp(bool horizontal) const {
    return horizontal ? ref_.info->form->TwipsPerPixelX() : ref_.info->form->TwipsPerPixelY();
}

std::wstring Control::Text() const { return WindowText(hwnd()); }
void Control::SetText(const std::wstring& text) const { SetWindowTextW(hwnd(), text.c_str()); }
bool Control::Enabled() const { return IsWindowEnabled(hwnd()); }
void Control::SetEnabled(bool enabled) const { ref_.info->form->SetControlEnabled(*ref_.info, enabled); }
bool Control::Visible() const { return (GetWindowLongW(hwnd(), GWL_STYLE) & WS_VISIBLE) != 0; }
void Control::SetVisible(bool visible) const { ShowWindow(hwnd(), visible ? SW_SHOWNA : SW_HIDE); }
void Control::SetFocus() const { ::SetFocus(hwnd()); }
float Control::Left() const { return static_cast<float>(RectInParent(hwnd()).left) * Tpp(true); }
float Control::Top() const { return static_cast<float>(RectInParent(hwnd()).top) * Tpp(false); }
float Control::Width() const {
    const RECT r = RectInParent(hwnd());
    return static_cast<float>(r.right - r.left) * Tpp(true);
}
float Control::Height() const {
    const RECT r = RectInParent(hwnd());
    return static_cast<float>(r.bottom - r.top) * Tpp(false);
}
void Control::Move(float left, float top) const {
    SetWindowPos(hwnd(), nullptr, TwipsToPixels(left, Tpp(true)), TwipsToPixels(top, Tpp(false)), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
void Control::Move(float left, float top, float width, float height) const {
    SetWindowPos(hwnd(), nullptr, TwipsToPixels(left, Tpp(true)), TwipsToPixels(top, Tpp(false)),
                 TwipsToPixels(width, Tpp(true)), TwipsToPixels(height, Tpp(false)), SWP_NOZORDER | SWP_NOACTIVATE);
}
void Control::ZOrderTop() const {
    SetWindowPos(hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    InvalidateRect(hwnd(), nullptr, TRUE);
}
void Control::SetToolTip(const std::wstring& text) const { ref_.info->form->SetToolTip(*ref_.info, text); }

void Control::SetFont(const std::wstring& face, int points, bool bold, bool italic, bool underline) const {
    HFONT font = FontOf(face, points, bold, italic, underline);
    SendMessageW(hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}
float Control::FontSize() const {
    HFONT font = Font();
    LOGFONTW lf{};
    if (!font || !GetObjectW(font, sizeof lf, &lf)) return 0;
    HDC dc = GetDC(nullptr);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(nullptr, dc);
    return static_cast<float>(std::abs(lf.lfHeight)) * 72.0f / static_cast<float>(dpi);
}
HFONT Control::Font() const { return reinterpret_cast<HFONT>(SendMessageW(hwnd(), WM_GETFONT, 0, 0)); }
void Control::Refresh() const {
    RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

bool Timer::Enabled() const { return ref_.info->timerEnabled; }
int Timer::Interval() const { return ref_.info->timerInterval; }

void Timer::SetEnabled(bool enabled) const {
    ControlInfo& c = *ref_.info;
    HWND form = c.form->hwnd();
    if (c.timerEnabled && form) KillTimer(form, static_cast<UINT_PTR>(c.id));
    c.timerEnabled = enabled;
    if (enabled && c.timerInterval > 0 && form)
        SetTimer(form, static_cast<UINT_PTR>(c.id), static_cast<UINT>(c.timerInterval), nullptr);
}
void Timer::SetInterval(int ms) const {
    ref_.info->timerInterval = ms;
    SetEnabled(ref_.info->timerEnabled);
}
void Timer::Restart() const {
    SetEnabled(false);
    SetEnabled(true);
}

bool MenuItem::Checked() const {
    return GetMenuState(info_->owner, static_cast<UINT>(info_->id), MF_BYCOMMAND) & MF_CHECKED;
}
void MenuItem::SetChecked(bool checked) const {
    CheckMenuItem(info_->owner, static_cast<UINT>(info_->id), MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}
bool MenuItem::Enabled() const {
    return !(GetMenuState(info_->owner, static_cast<UINT>(info_->id), MF_BYCOMMAND) & MF_GRAYED);
}
void MenuItem::SetEnabled(bool enabled) const {
    EnableMenuItem(info_->owner, static_cast<UINT>(info_->id), MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
    if (form_->hwnd()) DrawMenuBar(form_->hwnd());
}
std::wstring MenuItem::Caption() const {
    wchar_t buffer[260] = {};
    GetMenuStringW(info_->owner, static_cast<UINT>(info_->id), buffer, 260, MF_BYCOMMAND);
    return buffer;
}
void MenuItem::SetCaption(const std::wstring& caption) const {
    ModifyMenuW(info_->owner, static_cast<UINT>(info_->id), MF_BYCOMMAND | MF_STRING, static_cast<UINT_PTR>(info_->id),
                caption.c_str());
}
int MenuItem::Id() const { return info_->id; }

}  // namespace platform
