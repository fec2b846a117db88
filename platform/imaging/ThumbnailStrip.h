#pragma once
// The thumbnails: one small picture of each page of a multi-page TIFF file with a caption
// below it, laid out in rows inside a host window, with a selection and click events that
// name the thumbnail hit (from 1; 0 when none is hit). Pictures are made when first shown and
// kept across a reload of the file for the pages whose bytes did not change.
#include "platform/imaging/ImagePage.h"
#include "platform/texts/Texts.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace platform {

class ThumbnailStrip {
public:
    explicit ThumbnailStrip(HWND host);
    ~ThumbnailStrip();
    ThumbnailStrip(const ThumbnailStrip&) = delete;
    ThumbnailStrip& operator=(const ThumbnailStrip&) = delete;

    HWND hwnd() const { return hwnd_; }
    void FillHost();
    void SetEnabled(bool enabled);
    bool Enabled() const;

    // Number of thumbnails (the pages of the file when it was last loaded).
    int Count() const { return count_; }
    // Size of each picture in pixels.
    void SetThumbnailSize(int width, int height);
    int ThumbnailWidth() const { return thumbWidth_; }
    int ThumbnailHeight() const { return thumbHeight_; }
    // Caption under each picture; "#" stands for the number.
    void SetCaption(const std::wstring& caption);
    std::wstring CaptionOf(int number) const;

    const std::wstring& File() const { return file_; }
    // Sets the file and reloads the thumbnails from it.
    void SetFile(const std::wstring& file);
    void ClearSelection();
    void Select(int number, bool selected = true);
    bool Selected(int number) const { return selected_.count(number) != 0; }
    // Removes count thumbnails from the given one on, after the same pages left the file: the
    // ones behind move up and show the pages that moved up in the file.
    void RemoveThumbnails(int number, int count);
    // Scrolls as little as needed to bring the thumbnail wholly into sight.
    void ScrollIntoView(int number);
    // Whether the thumbnail is wholly in sight.
    bool InSight(int number) const;
    // The thumbnail at a point of the control (pixels), 0 when none.
    int HitTest(int x, int y) const;
    // The thumbnail's picture, made now if it was not shown yet (tests and benchmarks).
    const ImagePage& Picture(int number);
    // Makes the pictures of the thumbnails first to last not made yet, reading the file once;
    // painting does this for the thumbnails in sight.
    void MakePictures(int first, int last);
    // How many pictures were made from the file's pages so far (tests and benchmarks).
    int PicturesMade() const { return picturesMade_; }

    std::function<void(int number)> Click;
    std::function<void(int button, int shift, int x, int y, int number)> MouseDown;

private:
    RECT CellRect(int number) const;  // client coordinates, scrolled
    int Columns() const;
    void UpdateScrollBar();
    void Scroll(int request);
    void Paint(HDC dc, const RECT& part);
    static LRESULT CALLBACK WindowProc(HWND, UINT, WPARAM, LPARAM);

    HWND host_;
    HWND hwnd_ = nullptr;
    std::wstring file_;
    std::wstring caption_ = kThumbnailCaption;
    int count_ = 0;
    int thumbWidth_ = 60;
    int thumbHeight_ = 85;
    int scroll_ = 0;
    std::set<int> selected_;
    // By thumbnail number, which is the page of the file, with the stamp of the page's bytes it
    // was made from (none: it could not be read).
    struct Made {
        ImagePage page;
        std::optional<std::uint64_t> stamp;
    };
    std::map<int, Made> pictures_;
    std::set<int> current_;  // the pictures known to show the pages as the file was last loaded
    int picturesMade_ = 0;
};

}  // namespace platform
