// Status bars, progress bars, sliders and tab strips.
#include "platform/forms/Controls.h"
#include "platform/forms/ControlHelpers.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormInternals.h"
#include "platform/forms/Runtime.h"

#include <commctrl.h>

#include <iterator>

namespace platform {

using namespace detail;

void StatusBar::SetPanels(const std::vector<float>& widthsTwips) const {
    std::vector<int> edges;
    int x = 0;
    for (float w : widthsTwips) {
        x = w < 0 ? -1 : x + TwipsToPixels(w, Tpp(true));
        edges.push_back(x);
    }
    SendMessageW(hwnd(), SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
}
std::wstring StatusBar::PanelText(int panel) const {
    const auto n = LOWORD(SendMessageW(hwnd(), SB_GETTEXTLENGTHW, static_cast<WPARAM>(panel - 1), 0));
    std::wstring text(static_cast<size_t>(n) + 1, L'\0');
    SendMessageW(hwnd(), SB_GETTEXTW, static_cast<WPARAM>(panel - 1), reinterpret_cast<LPARAM>(text.data()));
    text.resize(n);
    return text;
}
void StatusBar::SetPanelText(int panel, const std::wstring& text) const {
    SendMessageW(hwnd(), SB_SETTEXTW, static_cast<WPARAM>(panel - 1), reinterpret_cast<LPARAM>(text.c_str()));
}

std::wstring StatusBar::PanelToolTip(int panel) const {
    wchar_t buffer[512] = {};
    SendMessageW(hwnd(), SB_GETTIPTEXTW, MAKEWPARAM(panel - 1, std::size(buffer)), reinterpret_cast<LPARAM>(buffer));
    return buffer;
}
void StatusBar::SetPanelToolTip(int panel, const std::wstring& text) const {
    SendMessageW(hwnd(), SB_SETTIPTEXTW, static_cast<WPARAM>(panel - 1), reinterpret_cast<LPARAM>(text.c_str()));
}

void ProgressBar::SetRange(int min, int max) const {
    SendMessageW(hwnd(), PBM_SETRANGE32, static_cast<WPARAM>(min), max);
}
int ProgressBar::Value() const { return static_cast<int>(SendMessageW(hwnd(), PBM_GETPOS, 0, 0)); }
void ProgressBar::SetValue(int value) const { SendMessageW(hwnd(), PBM_SETPOS, static_cast<WPARAM>(value), 0); }

void Slider::SetRange(int min, int max) const {
    SendMessageW(hwnd(), TBM_SETRANGEMIN, FALSE, min);
    SendMessageW(hwnd(), TBM_SETRANGEMAX, TRUE, max);
}
int Slider::Max() const { return static_cast<int>(SendMessageW(hwnd(), TBM_GETRANGEMAX, 0, 0)); }
int Slider::Value() const { return static_cast<int>(SendMessageW(hwnd(), TBM_GETPOS, 0, 0)); }
void Slider::SetValue(int value) const {
    SendMessageW(hwnd(), TBM_SETPOS, TRUE, value);
    const int now = Value();
    if (now == ref_.info->lastValue) return;
    ref_.info->lastValue = now;
    ref_.info->form->Notify(*ref_.info, Event::Change);
}
void Slider::SetLargeChange(int step) const { SendMessageW(hwnd(), TBM_SETPAGESIZE, 0, step); }
void Slider::SetTickFrequency(int ticks) const { SendMessageW(hwnd(), TBM_SETTICFREQ, static_cast<WPARAM>(ticks), 0); }

int TabStrip::Count() const { return static_cast<int>(SendMessageW(hwnd(), TCM_GETITEMCOUNT, 0, 0)); }
std::wstring TabStrip::TabCaption(int tab) const {
    return CaptionOf<TCITEMW>(hwnd(), TCM_GETITEMW, TCIF_TEXT, tab - 1);
}
int TabStrip::SelectedTab() const { return static_cast<int>(SendMessageW(hwnd(), TCM_GETCURSEL, 0, 0)) + 1; }
void TabStrip::SetSelectedTab(int tab) const {
    if (SelectedTab() == tab) return;
    SendMessageW(hwnd(), TCM_SETCURSEL, static_cast<WPARAM>(tab - 1), 0);
    ref_.info->form->Notify(*ref_.info, Event::Click);
}
void TabStrip::SetTabCaption(int tab, const std::wstring& caption) const {
    SetCaptionOf<TCITEMW>(hwnd(), TCM_SETITEMW, TCIF_TEXT, tab - 1, caption);
}
void TabStrip::SetTabToolTip(int tab, const std::wstring& text) const {
    auto tips = reinterpret_cast<HWND>(SendMessageW(hwnd(), TCM_GETTOOLTIPS, 0, 0));
    if (!tips) {
        tips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd(), nullptr,
                               GetModuleHandleW(nullptr), nullptr);
        SendMessageW(hwnd(), TCM_SETTOOLTIPS, reinterpret_cast<WPARAM>(tips), 0);
    }
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = hwnd();
    tool.uId = static_cast<UINT_PTR>(tab);
    SendMessageW(tips, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(hwnd(), TCM_GETITEMRECT, static_cast<WPARAM>(tab - 1), reinterpret_cast<LPARAM>(&tool.rect));
    tool.lpszText = const_cast<wchar_t*>(text.c_str());  // the tool tip keeps a copy
    SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}
std::wstring TabStrip::TabToolTip(int tab) const {
    const auto tips = reinterpret_cast<HWND>(SendMessageW(hwnd(), TCM_GETTOOLTIPS, 0, 0));
    if (!tips) return {};
    wchar_t text[256] = {};
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = hwnd();
    tool.uId = static_cast<UINT_PTR>(tab);
    tool.lpszText = text;
    SendMessageW(tips, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
    return text;
}

RECT TabStrip::PageArea() const {
    RECT area{};
    GetClientRect(hwnd(), &area);
    SendMessageW(hwnd(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    return area;
}
void TabStrip::SetTabPadding(float twipsX, float twipsY) const {
    SendMessageW(hwnd(), TCM_SETPADDING, 0,
                 MAKELPARAM(TwipsToPixels(twipsX, Tpp(true)), TwipsToPixels(twipsY, Tpp(false))));
    // The tabs are measured again when the font is set.
    SendMessageW(hwnd(), WM_SETFONT, static_cast<WPARAM>(SendMessageW(hwnd(), WM_GETFONT, 0, 0)), TRUE);
}

}  // namespace platform
