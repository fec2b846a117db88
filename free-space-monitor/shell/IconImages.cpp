#include "free-space-monitor/shell/IconImages.h"

#include "free-space-monitor/core/IconArt.h"

#include <cstdint>
#include <vector>

namespace kondra {
namespace {

COLORREF ColourOf(Paint paint) {
    switch (paint) {
    case Paint::Outline: return RGB(0, 0, 0);
    case Paint::Body: return RGB(192, 192, 192);
    case Paint::Shade: return RGB(128, 128, 128);
    case Paint::Red: return RGB(255, 0, 0);
    case Paint::Green: return RGB(0, 160, 0);
    case Paint::Yellow: return RGB(255, 255, 0);
    case Paint::Lamp: return RGB(0, 255, 0);
    case Paint::Clear: break;
    }
    return RGB(0, 0, 0);
}

HICON MakeIcon(const IconCells& cells) {
    BITMAPV5HEADER header{};
    header.bV5Size = sizeof header;
    header.bV5Width = kIconSize;
    header.bV5Height = -kIconSize;  // top row first
    header.bV5Planes = 1;
    header.bV5BitCount = 32;
    header.bV5Compression = BI_BITFIELDS;
    header.bV5RedMask = 0x00FF0000;
    header.bV5GreenMask = 0x0000FF00;
    header.bV5BlueMask = 0x000000FF;
    header.bV5AlphaMask = 0xFF000000;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HBITMAP colour =
        CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    if (!colour) return nullptr;
    auto* pixels = static_cast<std::uint32_t*>(bits);
    // The mask: one bit per cell, rows padded to 16 bits; set bits are transparent.
    constexpr int kMaskRowBytes = kIconSize / 8;
    std::vector<std::uint8_t> mask(kMaskRowBytes * kIconSize, 0);
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            const Paint paint = cells[y][x];
            const COLORREF c = ColourOf(paint);
            const bool clear = paint == Paint::Clear;
            pixels[y * kIconSize + x] =
                clear ? 0u : 0xFF000000u | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
            if (clear) mask[y * kMaskRowBytes + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
    }
    HBITMAP maskBitmap = CreateBitmap(kIconSize, kIconSize, 1, 1, mask.data());
    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmColor = colour;
    info.hbmMask = maskBitmap;
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(colour);
    DeleteObject(maskBitmap);
    return icon;
}

}  // namespace

IconImages::IconImages() {
    for (int i = 0; i < kImageCount; ++i) icons_[i] = MakeIcon(DrawIconCells(i));
}

IconImages::~IconImages() {
    for (HICON icon : icons_)
        if (icon) DestroyIcon(icon);
}

}  // namespace kondra
