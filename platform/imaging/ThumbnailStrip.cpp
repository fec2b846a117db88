#include "platform/imaging/ThumbnailStrip.h"

#include "platform/imaging/HostedWindow.h"
#include "platform/imaging/PageDrawing.h"
#include "platform/imaging/PageScaling.h"
#include "platform/imaging/ScrollBars.h"
#include "platform/imaging/TiffFile.h"

#include <windowsx.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace platform {

namespace {
const wchar_t kClassName[] = L"PandrelThumbnails";
constexpr int kGap = 8;             // pixels between cells and around them
constexpr int kCaptionHeight = 16;  // pixels under each picture

// An unreadable page, or a number without a thumbnail, shows as a blank frame.
const ImagePage& UnreadablePicture() {
    static const ImagePage blank = ImagePage::Blank(1, 1, 32, 96);
    return blank;
}
}  // namespace

ThumbnailStrip::ThumbnailStrip(HWND host)
    : host_(host), hwnd_(CreateHostedWindow(host, kClassName, &ThumbnailStrip::WindowProc, WS_VSCROLL, this)) {
    UpdateScrollBar();
}

ThumbnailStrip::~ThumbnailStrip() { DestroyHostedWindow(hwnd_); }

void ThumbnailStrip::FillHost() {
    platform::FillHost(hwnd_, host_);
    UpdateScrollBar();
}

void ThumbnailStrip::SetEnabled(bool enabled) { EnableWindow(hwnd_, enabled); }
bool ThumbnailStrip::Enabled() const { return IsWindowEnabled(hwnd_) != FALSE; }

void ThumbnailStrip::SetThumbnailSize(int width, int height) {
    thumbWidth_ = std::max(8, width);
    thumbHeight_ = std::max(8, height);
    pictures_.clear();
    current_.clear();
    UpdateScrollBar();
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void ThumbnailStrip::SetCaption(const std::wstring& caption) {
    caption_ = caption;
    InvalidateRect(hwnd_, nullptr, TRUE);
}

std::wstring ThumbnailStrip::CaptionOf(int number) const {
    std::wstring text = caption_;
    const auto at = text.find(L'#');
    if (at != std::wstring::npos) text.replace(at, 1, std::to_wstring(number));
    return text;
}

void ThumbnailStrip::SetFile(const std::wstring& file) {
    // The pictures stay until their pages are found changed: most reloads follow a page added.
    if (file != file_) pictures_.clear();
    current_.clear();
    file_ = file;
    selected_.clear();
    count_ = file.empty() ? 0 : TiffFile::PageCount(file);
    pictures_.erase(pictures_.upper_bound(count_), pictures_.end());
    scroll_ = 0;
    UpdateScrollBar();
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void ThumbnailStrip::ClearSelection() {
    selected_.clear();
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void ThumbnailStrip::Select(int number, bool selected) {
    if (number < 1 || number > count_) return;
    if (selected)
        selected_.insert(number);
    else
        selected_.erase(number);
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void ThumbnailStrip::RemoveThumbnails(int number, int count) {
    if (number < 1 || count < 1 || number > count_) return;
    count = std::min(count, count_ - number + 1);
    // Behind the removed ones, numbers move up by count, the pictures and the selection with them.
    std::map<int, Made> pictures;
    for (auto& [n, picture] : pictures_) {
        if (n < number)
            pictures.emplace(n, std::move(picture));
        else if (n >= number + count)
            pictures.emplace(n - count, std::move(picture));
    }
    auto moveUp = [&](const std::set<int>& numbers) {
        std::set<int> moved;
        for (int n : numbers) {
            if (n < number)
                moved.insert(n);
            else if (n >= number + count)
                moved.insert(n - count);
        }
        return moved;
    };
    pictures_ = std::move(pictures);
    selected_ = moveUp(selected_);
    current_ = moveUp(current_);
    count_ -= count;
    UpdateScrollBar();
    InvalidateRect(hwnd_, nullptr, TRUE);
}

int ThumbnailStrip::Columns() const {
    RECT area{};
    GetClientRect(hwnd_, &area);
    return std::max<int>(1, (area.right - kGap) / (thumbWidth_ + kGap));
}

RECT ThumbnailStrip::CellRect(int number) const {
    const int columns = Columns();
    const int column = (number - 1) % columns, row = (number - 1) / columns;
    const int left = kGap + column * (thumbWidth_ + kGap);
    const int top = kGap + row * (thumbHeight_ + kCaptionHeight + kGap) - scroll_;
    return RECT{left, top, left + thumbWidth_, top + thumbHeight_ + kCaptionHeight};
}

void ThumbnailStrip::ScrollIntoView(int number) {
    if (number < 1 || number > count_) return;
    RECT area{};
    GetClientRect(hwnd_, &area);
    const RECT cell = CellRect(number);
    // The gap around the cell comes along, so its caption is not cut at the edge.
    if (cell.bottom + kGap > area.bottom) scroll_ += cell.bottom + kGap - area.bottom;
    if (cell.top - kGap < 0) scroll_ += cell.top - kGap;
    UpdateScrollBar();
    InvalidateRect(hwnd_, nullptr, TRUE);
}

bool ThumbnailStrip::InSight(int number) const {
    if (number < 1 || number > count_) return false;
    RECT area{};
    GetClientRect(hwnd_, &area);
    const RECT cell = CellRect(number);
    return cell.top >= 0 && cell.bottom <= area.bottom;
}

int ThumbnailStrip::HitTest(int x, int y) const {
    for (int n = 1; n <= count_; ++n) {
        const RECT cell = CellRect(n);
        if (x >= cell.left && x < cell.right && y >= cell.top && y < cell.bottom) return n;
    }
    return 0;
}

const ImagePage& ThumbnailStrip::Picture(int number) {
    MakePictures(number, number);
    const auto found = pictures_.find(number);
    return found != pictures_.end() ? found->second.page : UnreadablePicture();
}

void ThumbnailStrip::MakePictures(int first, int last) {
    first = std::max(first, 1);
    last = std::min(last, count_);
    std::unique_ptr<TiffFile::PageStamps> stamps;
    std::unique_ptr<TiffFile::PageReader> reader;
    for (int n = first; n <= last; ++n) {
        if (current_.count(n)) continue;
        // A picture from before the last load still shows its page when the page's bytes are the same.
        if (!stamps) stamps = std::make_unique<TiffFile::PageStamps>(file_);
        const std::optional<std::uint64_t> stamp = stamps->Of(n);
        const auto kept = pictures_.find(n);
        if (kept == pictures_.end() || !stamp || kept->second.stamp != stamp) {
            Made picture{UnreadablePicture(), std::nullopt};
            try {
                if (!reader) reader = std::make_unique<TiffFile::PageReader>(file_);
                const ImagePage full = reader->Read(n);
                const double scale = std::min(static_cast<double>(thumbWidth_) / full.width,
                                              static_cast<double>(thumbHeight_) / full.height);
                picture = {ShrinkPage(full, static_cast<int>(full.width * scale + 0.5),
                                      static_cast<int>(full.height * scale + 0.5)),
                           stamp};
                ++picturesMade_;
            } catch (...) {
                // Shown as a blank frame, and tried again after the next load.
            }
            pictures_[n] = std::move(picture);
        }
        current_.insert(n);
    }
}

void ThumbnailStrip::UpdateScrollBar() {
    RECT area{};
    GetClientRect(hwnd_, &area);
    const int rows = (count_ + Columns() - 1) / Columns();
    const int total = kGap + rows * (thumbHeight_ + kCaptionHeight + kGap);
    scroll_ = std::clamp(scroll_, 0, std::max(0, total - static_cast<int>(area.bottom)));
    SetScrollBar(hwnd_, SB_VERT, total, area.bottom, scroll_);
}

void ThumbnailStrip::Scroll(int request) {
    if (!FollowScrollRequest(hwnd_, SB_VERT, request, scroll_)) return;
    UpdateScrollBar();
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void ThumbnailStrip::Paint(HDC dc, const RECT& part) {
    RECT area{};
    GetClientRect(hwnd_, &area);
    FillRect(dc, &area, GetSysColorBrush(COLOR_WINDOW));
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetTextColor(dc, GetSysColor(IsWindowEnabled(hwnd_) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    // The thumbnails in sight, their pictures made in one pass over the file.
    std::vector<int> inSight;
    for (int n = 1; n <= count_; ++n) {
        const RECT cell = CellRect(n);
        RECT visible{};
        if (IntersectRect(&visible, &cell, &part)) inSight.push_back(n);
    }
    if (!inSight.empty()) MakePictures(inSight.front(), inSight.back());
    for (int n : inSight) {
        const RECT cell = CellRect(n);
        const ImagePage& picture = pictures_[n].page;
        const int left = cell.left + (thumbWidth_ - picture.width) / 2;
        const int top = cell.top + (thumbHeight_ - picture.height) / 2;
        DrawPage(dc, picture, left, top, picture.width, picture.height);
        RECT frame{left - 1, top - 1, left + picture.width + 1, top + picture.height + 1};
        FrameRect(dc, &frame, GetSysColorBrush(selected_.count(n) ? COLOR_HIGHLIGHT : COLOR_BTNSHADOW));
        if (selected_.count(n)) {
            InflateRect(&frame, 1, 1);
            FrameRect(dc, &frame, GetSysColorBrush(COLOR_HIGHLIGHT));
        }
        RECT text{cell.left - kGap / 2, cell.top + thumbHeight_, cell.right + kGap / 2, cell.bottom};
        const std::wstring caption = CaptionOf(n);
        DrawTextW(dc, caption.c_str(), -1, &text, DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    SelectObject(dc, oldFont);
}

LRESULT CALLBACK ThumbnailStrip::WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* self = reinterpret_cast<ThumbnailStrip*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self) return DefWindowProcW(hwnd, msg, wp, lp);
    if (PaintMessage(hwnd, msg, wp, [self](HDC dc, const RECT& part) { self->Paint(dc, part); })) return 0;
    switch (msg) {
    case WM_ERASEBKGND: return 1;
    case WM_SIZE:
        self->UpdateScrollBar();
        InvalidateRect(hwnd, nullptr, TRUE);
        break;
    case WM_VSCROLL: self->Scroll(LOWORD(wp)); return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
        const int x = GET_X_LPARAM(lp), y = GET_Y_LPARAM(lp);
        const int number = self->HitTest(x, y);
        const int button = msg == WM_LBUTTONDOWN ? 1 : msg == WM_RBUTTONDOWN ? 2 : 4;
        const int shift = ((wp & MK_SHIFT) ? 1 : 0) | ((wp & MK_CONTROL) ? 2 : 0) | (GetKeyState(VK_MENU) < 0 ? 4 : 0);
        SetFocus(hwnd);
        try {
            if (self->MouseDown) self->MouseDown(button, shift, x, y, number);
            if (msg == WM_LBUTTONDOWN && self->Click) self->Click(number);
        } catch (...) {
            // A handler's failure must not unwind through the window manager.
        }
        return 0;
    }
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace platform
