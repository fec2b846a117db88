#include "platform/imaging/ScrollBars.h"

#include <algorithm>

namespace platform {

namespace {
constexpr int kLinePixels = 20;
}  // namespace

bool FollowScrollRequest(HWND window, int bar, int request, int& position) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(window, bar, &info);
    switch (request) {
    case SB_LINEUP: position = info.nPos - kLinePixels; return true;
    case SB_LINEDOWN: position = info.nPos + kLinePixels; return true;
    case SB_PAGEUP: position = info.nPos - static_cast<int>(info.nPage); return true;
    case SB_PAGEDOWN: position = info.nPos + static_cast<int>(info.nPage); return true;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: position = info.nTrackPos; return true;
    default: return false;
    }
}

void SetScrollBar(HWND window, int bar, int total, int page, int position) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMax = std::max(0, total - 1);
    info.nPage = static_cast<UINT>(std::max(0, page));
    info.nPos = position;
    SetScrollInfo(window, bar, &info, TRUE);
}

}  // namespace platform
