#include "ArrowIcons.h"

#include <iterator>

namespace pilko {
namespace {

constexpr int kIconSize = 16;

HICON MakeArrowIcon(bool up) {
    // Head and shaft of an upward arrow; the downward one is its mirror image.
    POINT pts[] = {{8, 1}, {15, 8}, {11, 8}, {11, 15}, {5, 15}, {5, 8}, {1, 8}};
    if (!up)
        for (POINT& p : pts) p.y = kIconSize - p.y;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP mask = CreateBitmap(kIconSize, kIconSize, 1, 1, nullptr);
    HBITMAP color = CreateCompatibleBitmap(screen, kIconSize, kIconSize);
    const RECT all{0, 0, kIconSize, kIconSize};
    // Mask: white is transparent, the arrow black.
    HGDIOBJ old = SelectObject(dc, mask);
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    Polygon(dc, pts, static_cast<int>(std::size(pts)));
    // Colour: black everywhere (the arrow black, the rest leaves the button face as it is).
    SelectObject(dc, color);
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SelectObject(dc, old);
    ICONINFO info{TRUE, 0, 0, mask, color};
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(mask);
    DeleteObject(color);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return icon;
}

}  // namespace

void SetArrowPicture(HWND button, bool up) {
    static const HICON icons[2] = {MakeArrowIcon(false), MakeArrowIcon(true)};
    SetWindowLongPtrW(button, GWL_STYLE, GetWindowLongPtrW(button, GWL_STYLE) | BS_ICON);
    SendMessageW(button, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icons[up ? 1 : 0]));
}

}  // namespace pilko
