#include "scanning-desk/core/PageLabels.h"

#include "scanning-desk/core/Texts.h"

namespace dubrin {

std::wstring CountLabel(int pages) {
    if (pages == 0) return {};
    return std::to_wstring(pages) + kCountAfter + (pages >= 2 ? kCountPluralEnding : L"");
}

std::wstring FrameTitle(int currentPage) { return kFrameTitlePrefix + std::to_wstring(currentPage); }

}  // namespace dubrin
