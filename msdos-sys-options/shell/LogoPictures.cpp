#include "msdos-sys-options/shell/LogoPictures.h"

#include "msdos-sys-options/core/Texts.h"

#include <utility>

namespace vortel {

Picture& Picture::operator=(Picture&& other) noexcept {
    std::swap(bitmap_, other.bitmap_);
    return *this;
}

Picture::~Picture() {
    if (bitmap_) DeleteObject(bitmap_);
}

namespace {

// Draws into a new screen-compatible bitmap of the given size.
template <class Paint>
Picture Draw(int width, int height, Paint paint) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(dc, bitmap);
    paint(dc);
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return Picture(bitmap);
}

}  // namespace

Picture LoadScaledPicture(const std::wstring& file, int width, int height) {
    auto* source = static_cast<HBITMAP>(
        LoadImageW(nullptr, file.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    if (!source) return {};
    const Picture owned(source);
    BITMAP info{};
    GetObjectW(source, sizeof info, &info);
    return Draw(width, height, [&](HDC dc) {
        HDC from = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(from, source);
        SetStretchBltMode(dc, HALFTONE);
        StretchBlt(dc, 0, 0, width, height, from, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
        SelectObject(from, old);
        DeleteDC(from);
    });
}

Picture StandInPicture(StandIn which, int width, int height) {
    const bool start = which == StandIn::StartLogo;
    return Draw(width, height, [&](HDC dc) {
        RECT r{0, 0, width, height};
        HBRUSH back = CreateSolidBrush(start ? RGB(0, 0, 128) : RGB(0, 0, 0));
        FillRect(dc, &r, back);
        DeleteObject(back);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, start ? RGB(255, 255, 255) : RGB(255, 128, 0));
        HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        DrawTextW(dc, kStandInLogoText, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        SelectObject(dc, oldFont);
    });
}

}  // namespace vortel
