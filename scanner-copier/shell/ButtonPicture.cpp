#include "scanner-copier/shell/ButtonPicture.h"

namespace skovel {

HBITMAP DrawCopierPicture(int size) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, size, size);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    const auto fill = [&](int l, int t, int r, int b, COLORREF colour) {
        RECT rect{l * size / 32, t * size / 32, r * size / 32, b * size / 32};
        HBRUSH brush = CreateSolidBrush(colour);
        FillRect(dc, &rect, brush);
        DeleteObject(brush);
    };
    fill(0, 0, 32, 32, GetSysColor(COLOR_BTNFACE));
    fill(3, 12, 29, 26, RGB(96, 96, 112));    // the copier's body
    fill(3, 9, 29, 12, RGB(150, 150, 165));   // its lid
    fill(6, 14, 26, 16, RGB(60, 200, 90));    // the light of the scan
    fill(8, 20, 24, 30, RGB(255, 255, 255));  // the copy coming out
    for (int line = 22; line < 29; line += 2) fill(10, line, 22, line + 1, RGB(40, 40, 40));
    SelectObject(dc, old);
    DeleteDC(dc);
    return bitmap;
}

}  // namespace skovel
