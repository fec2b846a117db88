#include "platform/imaging/DibPage.h"

#include "platform/imaging/ImagingError.h"
#include "platform/texts/Texts.h"

#include <cstring>

namespace platform {

namespace {
struct Locked {
    HANDLE handle;
    void* data;
    explicit Locked(HANDLE h) : handle(h), data(GlobalLock(h)) {}
    ~Locked() {
        if (data) GlobalUnlock(handle);
    }
};

[[noreturn]] void BadDib() { throw ImagingError(kUnknownImageFormat, kImagingScannerFailed, L"ImageScanner"); }

int Brightness(const RGBQUAD& c) { return c.rgbRed + c.rgbGreen + c.rgbBlue; }
}  // namespace

ImagePage PageFromDib(HANDLE dib) {
    Locked lock(dib);
    if (!lock.data) BadDib();
    const SIZE_T size = GlobalSize(dib);
    if (size < sizeof(BITMAPINFOHEADER)) BadDib();
    const auto* header = static_cast<const BITMAPINFOHEADER*>(lock.data);
    const int bpp = header->biBitCount;
    const int width = header->biWidth;
    const bool bottomUp = header->biHeight > 0;
    const int height = bottomUp ? header->biHeight : -header->biHeight;
    if (header->biCompression != BI_RGB || width <= 0 || height <= 0 || width > 100000 || height > 100000 ||
        (bpp != 1 && bpp != 8 && bpp != 24 && bpp != 32))
        BadDib();
    const size_t colours = bpp <= 8 ? (header->biClrUsed ? header->biClrUsed : (1u << bpp)) : 0;
    if (colours > 256) BadDib();
    const auto* palette = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(header) + header->biSize);
    const BYTE* pixels = reinterpret_cast<const BYTE*>(palette + colours);
    const size_t stride = ((static_cast<size_t>(width) * bpp + 31) / 32) * 4;
    if (header->biSize + colours * sizeof(RGBQUAD) + stride * height > size) BadDib();

    ImagePage page;
    page.width = width;
    page.height = height;
    page.bitsPerPixel = bpp == 1 ? 1 : 32;
    page.dpiX = header->biXPelsPerMeter > 0 ? header->biXPelsPerMeter * 0.0254 : 300;
    page.dpiY = header->biYPelsPerMeter > 0 ? header->biYPelsPerMeter * 0.0254 : page.dpiX;
    page.bits.resize(static_cast<size_t>(page.Stride()) * height);
    // Our pages keep white as the set bit; a colour table with white first is turned round.
    const bool invert = bpp == 1 && colours == 2 && Brightness(palette[0]) > Brightness(palette[1]);
    for (int y = 0; y < height; ++y) {
        const BYTE* from = pixels + stride * (bottomUp ? height - 1 - y : y);
        BYTE* to = page.bits.data() + static_cast<size_t>(page.Stride()) * y;
        if (bpp == 1) {
            for (size_t i = 0; i < stride; ++i) to[i] = invert ? static_cast<BYTE>(~from[i]) : from[i];
            continue;
        }
        for (int x = 0; x < width; ++x) {
            RGBQUAD c{};
            if (bpp == 8) {
                c = from[x] < colours ? palette[from[x]] : RGBQUAD{};
            } else {
                const BYTE* p = from + x * (bpp / 8);
                c = RGBQUAD{p[0], p[1], p[2], 0};
            }
            std::memcpy(to + x * 4, &c, 4);
        }
    }
    return page;
}

HANDLE DibFromPage(const ImagePage& page) {
    const size_t colours = page.Bilevel() ? 2 : 0;
    const size_t stride = page.Stride();
    const size_t size = sizeof(BITMAPINFOHEADER) + colours * sizeof(RGBQUAD) + stride * page.height;
    HANDLE dib = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    if (!dib) return nullptr;
    Locked lock(dib);
    auto* header = static_cast<BITMAPINFOHEADER*>(lock.data);
    header->biSize = sizeof(BITMAPINFOHEADER);
    header->biWidth = page.width;
    header->biHeight = page.height;
    header->biPlanes = 1;
    header->biBitCount = static_cast<WORD>(page.bitsPerPixel);
    header->biCompression = BI_RGB;
    header->biSizeImage = static_cast<DWORD>(stride * page.height);
    header->biXPelsPerMeter = static_cast<LONG>(page.dpiX / 0.0254 + 0.5);
    header->biYPelsPerMeter = static_cast<LONG>(page.dpiY / 0.0254 + 0.5);
    header->biClrUsed = static_cast<DWORD>(colours);
    auto* palette = reinterpret_cast<RGBQUAD*>(header + 1);
    if (colours) palette[1] = RGBQUAD{255, 255, 255, 0};
    BYTE* pixels = reinterpret_cast<BYTE*>(palette + colours);
    for (int y = 0; y < page.height; ++y)
        std::memcpy(pixels + stride * (page.height - 1 - y), page.bits.data() + stride * y, stride);
    return dib;
}

}  // namespace platform
