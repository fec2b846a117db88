#pragma once
// The pictures of the logo previews: a logo file scaled to the preview, and the two pictures
// that stand in for a missing logo file.
#include <windows.h>

#include <string>

namespace vortel {

// Owns one bitmap; moves, does not copy.
class Picture {
public:
    Picture() = default;
    explicit Picture(HBITMAP bitmap) : bitmap_(bitmap) {}
    Picture(Picture&& other) noexcept : bitmap_(other.bitmap_) { other.bitmap_ = nullptr; }
    Picture& operator=(Picture&& other) noexcept;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    ~Picture();
    HBITMAP get() const { return bitmap_; }
    explicit operator bool() const { return bitmap_ != nullptr; }

private:
    HBITMAP bitmap_ = nullptr;
};

// The picture in the file (a Windows bitmap, whatever its name ends in) drawn at the given size
// in pixels; empty when the file is no readable picture.
Picture LoadScaledPicture(const std::wstring& file, int width, int height);

enum class StandIn { StartLogo, EndLogo };
Picture StandInPicture(StandIn which, int width, int height);

}  // namespace vortel
