#include "platform/imaging/PageDrawing.h"

namespace platform {

namespace {
struct BilevelInfo {
    BITMAPINFOHEADER header;
    RGBQUAD colours[2];
};
}  // namespace

bool DrawPage(HDC dc, const ImagePage& page, int left, int top, int width, int height) {
    BilevelInfo info{};
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = page.width;
    info.header.biHeight = -page.height;  // rows top-down
    info.header.biPlanes = 1;
    info.header.biBitCount = static_cast<WORD>(page.bitsPerPixel);
    info.header.biCompression = BI_RGB;
    info.header.biClrUsed = page.Bilevel() ? 2 : 0;
    info.colours[1] = RGBQUAD{255, 255, 255, 0};
    // Shrinking a bilevel page keeps thin strokes as grey instead of dropping them.
    const bool shrinking = width < page.width || height < page.height;
    SetStretchBltMode(dc, shrinking ? HALFTONE : COLORONCOLOR);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    const int lines = StretchDIBits(dc, left, top, width, height, 0, 0, page.width, page.height, page.bits.data(),
                                    reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, SRCCOPY);
    return lines != 0 && lines != static_cast<int>(GDI_ERROR);
}

}  // namespace platform
