#include "scanner-copier/core/CopierLayout.h"

#include <algorithm>
#include <cmath>

namespace skovel {

namespace {
constexpr float kMargin = 60;
constexpr float kViewGap = 180;  // between the view's frame and the start button

// Rounds halves to even, as the runtime's conversion to a whole number does.
float RoundHalfEven(float value) { return static_cast<float>(std::nearbyint(static_cast<double>(value))); }
}  // namespace

Size EnforceMinimumSize(Size window, Size button) {
    const float minWidth = RoundHalfEven(2.8f * button.width);
    const float minHeight = RoundHalfEven(2.4f * button.height);
    return {std::max(window.width, minWidth), std::max(window.height, minHeight)};
}

Box PlaceTabStrip(Size inner) {
    return {kMargin, kMargin, std::max(0.0f, inner.width - 2 * kMargin), std::max(0.0f, inner.height - 2 * kMargin)};
}

CopierPage PlaceCopierPage(Size layer, Size button, float counterHeight) {
    CopierPage page{};
    page.button = {layer.width - button.width - kMargin, layer.height - button.height - kMargin, button.width,
                   button.height};
    page.counterVisible = counterHeight + 2 * kMargin < page.button.top;
    page.counter = {page.button.left, kMargin, button.width, counterHeight};
    // A window at its smallest must not give the frame a negative size.
    page.viewFrame = {kMargin, kMargin, std::max(0.0f, page.button.left - kViewGap),
                      std::max(0.0f, layer.height - 2 * kMargin)};
    page.helpText = {kMargin, kMargin, std::max(0.0f, layer.width - 2 * kMargin),
                     std::max(0.0f, layer.height - 2 * kMargin)};
    return page;
}

Box CentreIn(Size layer, Size own) {
    return {(layer.width - own.width) / 2, (layer.height - own.height) / 2, own.width, own.height};
}

}  // namespace skovel
