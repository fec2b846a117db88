#include "scanning-desk/core/Zoom.h"

#include "scanning-desk/core/Texts.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdio>

namespace dubrin {

int SliderValue(float zoom, int sliderMin, int sliderMax) {
    if (std::isnan(zoom)) return sliderMin;
    const double clamped =
        std::clamp(static_cast<double>(zoom), static_cast<double>(sliderMin), static_cast<double>(sliderMax));
    // nearbyint rounds in the current mode, which is to nearest with halves to even.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const int value = static_cast<int>(std::nearbyint(clamped));
    std::fesetround(saved);
    return value;
}

std::wstring FormatSingle(float value, const std::wstring& decimalSeparator) {
    if (std::isnan(value)) return L"NAN";
    if (std::isinf(value)) return value > 0 ? L"INF" : L"-INF";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    std::string text = buffer;
    const auto exponent = text.find('E');
    std::string mantissa = text.substr(0, exponent);
    const std::string tail = exponent == std::string::npos ? "" : text.substr(exponent);
    if (mantissa.find('.') != std::string::npos) {
        mantissa.erase(mantissa.find_last_not_of('0') + 1);
        if (mantissa.back() == '.') mantissa.pop_back();
    }
    std::wstring result;
    for (char c : mantissa + tail) {
        if (c == '.')
            result += decimalSeparator;
        else
            result += static_cast<wchar_t>(c);
    }
    return result;
}

std::wstring ZoomLabel(float zoom, ZoomLabelStyle style, const std::wstring& decimalSeparator) {
    // Only a zoom within a whole number's range is cut to its whole percent.
    constexpr float kWholeLimit = 1e15f;
    const bool whole = style == ZoomLabelStyle::WholePercent && std::fabs(zoom) < kWholeLimit;
    const std::wstring number =
        whole ? std::to_wstring(static_cast<long long>(std::floor(zoom))) : FormatSingle(zoom, decimalSeparator);
    return kZoomLabelBefore + number + kZoomLabelAfter;
}

}  // namespace dubrin
