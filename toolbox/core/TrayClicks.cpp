#include "toolbox/core/TrayClicks.h"

#include <cmath>

namespace toolbox {
namespace {
constexpr int kDoubleMark = 256;
}  // namespace

std::wstring TipField(const std::wstring& text) {
    std::wstring field = text.substr(0, kTipFieldLength - 1);
    field += L'\0';
    field.resize(kTipFieldLength, L' ');
    return field;
}

TrayClickDecoder::TimerAction TrayClickDecoder::MouseMessage(int msg) {
    switch (msg) {
    case kTrayLeftDown:
        clickFlag_ = 0;
        clickButton_ = 1;
        return TimerAction::Restart;
    case kTrayRightDown:
        clickFlag_ = 0;
        clickButton_ = 2;
        return TimerAction::Restart;
    case kTrayLeftDblClk:
    case kTrayRightDblClk: clickFlag_ = kDoubleMark; return TimerAction::None;
    default: return TimerAction::None;
    }
}

int TrayMouseMessage(float xTwips, float twipsPerPixelX) {
    // Twips per pixel is 1440 / dpi, rarely whole: divide by it as it is, then round once.
    if (!(twipsPerPixelX > 0)) return 0;
    return static_cast<int>(std::lrint(static_cast<double>(xTwips) / static_cast<double>(twipsPerPixelX)));
}

}  // namespace toolbox
