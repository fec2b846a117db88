#pragma once
// The image view: shows one page of a multi-page TIFF file inside a host window (a picture
// box of the form), fits it or zooms it in percent of its pixels, saves the document and
// prints its pages.
#include "platform/imaging/ImagePage.h"
#include "platform/imaging/PrintSettings.h"

#include <windows.h>

#include <string>

namespace platform {

class ImageView {
public:
    explicit ImageView(HWND host);
    ~ImageView();
    ImageView(const ImageView&) = delete;
    ImageView& operator=(const ImageView&) = delete;

    HWND hwnd() const { return hwnd_; }
    // Takes the host's whole client area (after the host was resized).
    void FillHost();
    void SetVisible(bool visible);
    bool Visible() const;

    const std::wstring& File() const { return file_; }
    void SetFile(const std::wstring& file);
    int PageCount() const;
    // The current page, from 1.
    int Page() const { return page_; }
    void SetPage(int page);
    // Zoom in percent: 100 shows one image pixel on one screen pixel.
    float Zoom() const { return zoom_; }
    void SetZoom(float percent);
    // True while a page is shown.
    bool ImageDisplayed() const { return displayed_; }

    // Loads the current page from the file and shows it.
    void Display();
    void ClearDisplay();
    // Sets the zoom so the whole page fits into the view.
    void FitToWindow();
    // Saves the whole document (every page of the file) into the given file.
    void SaveAs(const std::wstring& path);
    // Prints the pages of the file; raises ImagingError when the printer refuses.
    void Print(const PrintSettings& settings);

    // The scanner hands over each scanned page: the view now shows that page of that file.
    void ShowScannedPage(const std::wstring& file, int page, ImagePage image);

private:
    void LoadPage();
    void Paint(HDC dc);
    // Scroll bars for a page larger than the view; shown only then.
    void UpdateScrollBars();
    void Scroll(int bar, int request);
    static LRESULT CALLBACK WindowProc(HWND, UINT, WPARAM, LPARAM);

    HWND host_;
    HWND hwnd_ = nullptr;
    std::wstring file_;
    int page_ = 1;
    float zoom_ = 100;
    bool displayed_ = false;
    ImagePage image_;
    ImagePage shrunk_;        // image_ as the screen shows it below 100 %, made once per zoom
    std::wstring imageFile_;  // what image_ holds: that file's page imagePage_
    int imagePage_ = 0;
    int scrollX_ = 0, scrollY_ = 0;  // pixels of the zoomed page left of and above the view
};

}  // namespace platform
