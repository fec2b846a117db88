#include "platform/imaging/ImageView.h"

#include "platform/imaging/HostedWindow.h"
#include "platform/imaging/ImagingError.h"
#include "platform/imaging/PageDrawing.h"
#include "platform/imaging/PagePrinting.h"
#include "platform/imaging/PageScaling.h"
#include "platform/imaging/ScrollBars.h"
#include "platform/imaging/TiffFile.h"
#include "platform/texts/Texts.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
const wchar_t kClassName[] = L"PandrelImageView";
}  // namespace

ImageView::ImageView(HWND host)
    : host_(host), hwnd_(CreateHostedWindow(host, kClassName, &ImageView::WindowProc, 0, this)) {}

ImageView::~ImageView() { DestroyHostedWindow(hwnd_); }

void ImageView::FillHost() { platform::FillHost(hwnd_, host_); }

void ImageView::SetVisible(bool visible) { ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE); }
bool ImageView::Visible() const { return IsWindowVisible(hwnd_) != FALSE; }

void ImageView::SetFile(const std::wstring& file) {
    file_ = file;
    page_ = 1;
}

int ImageView::PageCount() const { return file_.empty() ? 0 : TiffFile::PageCount(file_); }

void ImageView::SetPage(int page) {
    if (page < 1) throw ImagingError(kBadPageNumber, kImagingBadPage, L"ImageView.Page");
    page_ = page;
}

void ImageView::SetZoom(float percent) {
    if (!(percent > 0) || !std::isfinite(percent)) throw ImagingError(kBadZoom, kImagingBadPage, L"ImageView.Zoom");
    zoom_ = percent;
    shrunk_ = {};
    UpdateScrollBars();
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void ImageView::LoadPage() {
    if (imageFile_ == file_ && imagePage_ == page_ && !image_.Empty()) return;
    image_ = TiffFile::ReadPage(file_, page_);
    shrunk_ = {};
    imageFile_ = file_;
    imagePage_ = page_;
}

void ImageView::Display() {
    LoadPage();
    displayed_ = true;
    UpdateScrollBars();
    InvalidateRect(hwnd_, nullptr, TRUE);
    UpdateWindow(hwnd_);
}

void ImageView::ClearDisplay() {
    displayed_ = false;
    image_ = {};
    shrunk_ = {};
    imageFile_.clear();
    imagePage_ = 0;
    UpdateScrollBars();
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void ImageView::FitToWindow() {
    LoadPage();
    // The whole page fits: no scroll bars take room from it.
    ShowScrollBar(hwnd_, SB_BOTH, FALSE);
    RECT area{};
    GetClientRect(hwnd_, &area);
    SetZoom(FitZoom(area.right, area.bottom, image_.width, image_.height));
}

void ImageView::SaveAs(const std::wstring& path) {
    if (file_.empty()) throw ImagingError(kNoFileLoaded, kImagingFileNotFound, L"ImageView.Save");
    // The file already holds every page the view shows; saving into it changes nothing.
    if (CompareStringOrdinal(path.c_str(), -1, file_.c_str(), -1, TRUE) == CSTR_EQUAL) {
        const DWORD attributes = GetFileAttributesW(file_.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
            throw ImagingError(FileNotFoundText(file_), kImagingFileNotFound, L"ImageView.Save");
        return;
    }
    TiffFile::CopyPages(file_, path);
}

void ImageView::Print(const PrintSettings& settings) { PrintPages(file_, settings); }

void ImageView::ShowScannedPage(const std::wstring& file, int page, ImagePage image) {
    file_ = file;
    page_ = page;
    image_ = std::move(image);
    shrunk_ = {};
    imageFile_ = file;
    imagePage_ = page;
    displayed_ = true;
    UpdateScrollBars();
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void ImageView::UpdateScrollBars() {
    const bool shown = displayed_ && !image_.Empty();
    const int width = shown ? static_cast<int>(image_.width * zoom_ / 100 + 0.5f) : 0;
    const int height = shown ? static_cast<int>(image_.height * zoom_ / 100 + 0.5f) : 0;
    for (int pass = 0; pass < 2; ++pass) {  // a bar shown on one axis narrows the other
        RECT area{};
        GetClientRect(hwnd_, &area);
        ShowScrollBar(hwnd_, SB_HORZ, width > area.right);
        ShowScrollBar(hwnd_, SB_VERT, height > area.bottom);
    }
    RECT area{};
    GetClientRect(hwnd_, &area);
    scrollX_ = std::clamp(scrollX_, 0, std::max(0, width - static_cast<int>(area.right)));
    scrollY_ = std::clamp(scrollY_, 0, std::max(0, height - static_cast<int>(area.bottom)));
    SetScrollBar(hwnd_, SB_HORZ, width, area.right, scrollX_);
    SetScrollBar(hwnd_, SB_VERT, height, area.bottom, scrollY_);
}

void ImageView::Scroll(int bar, int request) {
    if (!FollowScrollRequest(hwnd_, bar, request, bar == SB_HORZ ? scrollX_ : scrollY_)) return;
    UpdateScrollBars();
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void ImageView::Paint(HDC dc) {
    RECT area{};
    GetClientRect(hwnd_, &area);
    FillRect(dc, &area, GetSysColorBrush(COLOR_APPWORKSPACE));
    if (displayed_ && !image_.Empty()) {
        const int width = std::max(1, static_cast<int>(image_.width * zoom_ / 100 + 0.5f));
        const int height = std::max(1, static_cast<int>(image_.height * zoom_ / 100 + 0.5f));
        if (width < image_.width && height < image_.height) {
            if (shrunk_.width != width || shrunk_.height != height) shrunk_ = ShrinkPage(image_, width, height);
            DrawPage(dc, shrunk_, -scrollX_, -scrollY_, width, height);
        } else {
            DrawPage(dc, image_, -scrollX_, -scrollY_, width, height);
        }
    }
}

LRESULT CALLBACK ImageView::WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* self = reinterpret_cast<ImageView*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self && PaintMessage(hwnd, msg, wp, [self](HDC dc, const RECT&) { self->Paint(dc); })) return 0;
    if (self) {
        switch (msg) {
        case WM_ERASEBKGND: return 1;
        case WM_SIZE: InvalidateRect(hwnd, nullptr, TRUE); break;
        case WM_HSCROLL: self->Scroll(SB_HORZ, LOWORD(wp)); return 0;
        case WM_VSCROLL: self->Scroll(SB_VERT, LOWORD(wp)); return 0;
        }
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace platform
