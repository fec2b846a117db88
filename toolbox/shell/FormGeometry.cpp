#include "toolbox/shell/FormGeometry.h"

#include "platform/forms/Runtime.h"
#include "toolbox/core/Centering.h"
#include "toolbox/core/Paths.h"

namespace toolbox {

std::wstring GetAppPath() { return AddBackslash(platform::AppPath()); }

void CenterForm(platform::Form& form) {
    const int left = CenteredPosition(platform::ScreenWidth(), form.Width());
    const int top = CenteredPosition(platform::ScreenHeight(), form.Height());
    form.Move(static_cast<float>(left), static_cast<float>(top));
}

float PixelsToTwipsX(const platform::Form& form, float value) { return value * form.TwipsPerPixelX(); }
float PixelsToTwipsY(const platform::Form& form, float value) { return value * form.TwipsPerPixelY(); }

}  // namespace toolbox
