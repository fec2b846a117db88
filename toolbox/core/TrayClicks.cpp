#include "TrayClicks.h"

#include <cmath>

namespace toolbox {
namespace {
constexpr int kLeftDown = 513, kLeftDblClk = 515, kRightDown = 516, kRightDblClk = 518;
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
        case kLeftDown:
            clickFlag_ = 0;
            clickButton_ = 1;
            return TimerAction::Restart;
        case kRightDown:
            clickFlag_ = 0;
            clickButton_ = 2;
            return TimerAction::Restart;
        case kLeftDblClk:
        case kRightDblClk:
            clickFlag_ = kDoubleMark;
            return TimerAction::None;
        default:
            return TimerAction::None;
    }
}

int TrayMouseMessage(float xTwips, float twipsPerPixelX) {
    const long x = std::lrint(xTwips);
    const long tpp = std::lrint(twipsPerPixelX);
    return tpp == 0 ? 0 : static_cast<int>(x / tpp);
}

}  // namespace toolbox
