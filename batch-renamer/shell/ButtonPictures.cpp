#include "batch-renamer/shell/ButtonPictures.h"

#include <algorithm>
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

constexpr int kCrossSize = 11;
constexpr int kCrossGap = 4;  // between the cross and the caption
constexpr COLORREF kCrossColour = RGB(192, 0, 0);

// The cross and the caption side by side on the button's face, as large as the button's
// inside (within its edges).
HBITMAP MakeClearPicture(const platform::Button& button) {
    RECT inside;
    GetClientRect(button.hwnd(), &inside);
    InflateRect(&inside, -GetSystemMetrics(SM_CXEDGE) - 1, -GetSystemMetrics(SM_CYEDGE) - 1);
    const int width = inside.right - inside.left, height = inside.bottom - inside.top;
    const std::wstring caption = button.Text();

    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP picture = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ oldBitmap = SelectObject(dc, picture);
    HGDIOBJ oldFont = SelectObject(dc, button.Font());
    const RECT all{0, 0, width, height};
    FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
    RECT text{0, 0, width, height};
    DrawTextW(dc, caption.c_str(), -1, &text, DT_SINGLELINE | DT_CALCRECT);
    const int textWidth = text.right - text.left;
    const int left = std::max(0, (width - kCrossSize - kCrossGap - textWidth) / 2);
    const int top = (height - kCrossSize) / 2;

    // Two bars from corner to corner.
    const int e = kCrossSize - 1;
    const POINT bars[2][4] = {{{left, top + 1}, {left + 1, top}, {left + e, top + e - 1}, {left + e - 1, top + e}},
                              {{left + e - 1, top}, {left + e, top + 1}, {left + 1, top + e}, {left, top + e - 1}}};
    HBRUSH brush = CreateSolidBrush(kCrossColour);
    HPEN pen = CreatePen(PS_SOLID, 1, kCrossColour);
    HGDIOBJ oldBrush = SelectObject(dc, brush), oldPen = SelectObject(dc, pen);
    for (const auto& bar : bars) Polygon(dc, bar, 4);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);

    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    text = {left + kCrossSize + kCrossGap, 0, width, height};
    DrawTextW(dc, caption.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT);

    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return picture;
}

}  // namespace

void SetClearPicture(const platform::Button& button) {
    // One picture for the program: the button's size and font do not change.
    static const HBITMAP picture = MakeClearPicture(button);
    button.SetPicture(picture);
}

void SetArrowPicture(const platform::Button& button, bool up) {
    static const HICON icons[2] = {MakeArrowIcon(false), MakeArrowIcon(true)};
    button.SetPicture(icons[up ? 1 : 0]);
}

}  // namespace pilko
