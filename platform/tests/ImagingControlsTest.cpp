// The four imaging members on a window, with the real peers of the test prefix: our TWAIN
// source behind the platform's source manager, and a PostScript printer writing to a file.
#include "platform/imaging/ImageAdmin.h"
#include "platform/imaging/ImageScanner.h"
#include "platform/imaging/ImageView.h"
#include "platform/imaging/ImagingError.h"
#include "platform/imaging/PagePrinting.h"
#include "platform/imaging/ThumbnailStrip.h"
#include "platform/imaging/TiffFile.h"
#include "platform/testing/FilePrinter.h"
#include "platform/testing/ImagingTestPages.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestScanner.h"
#include "platform/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

using namespace platform;
using namespace platform::testkit;

namespace {

// A plain window hosting the view and the thumbnails, and the scanner that feeds the view.
class ImagingDesk : public testing::Test {
protected:
    // The scanner and the pages it delivers are the same for every test.
    static void SetUpTestSuite() {
        InstallTestScanner();
        originals_ = new TempFolder;
        for (int width : {101, 102, 103, 104}) {
            pages_.push_back(originals_->Path() + L"vorlage" + std::to_wstring(width) + L".tif");
            TiffFile::WriteSinglePage(pages_.back(), MarkedPage(width));
        }
    }
    static void TearDownTestSuite() {
        delete originals_;
        pages_.clear();
    }

    void SetUp() override {
        WNDCLASSW wc{};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"ImagingDeskTest";
        RegisterClassW(&wc);
        window_ = CreateWindowExW(0, L"ImagingDeskTest", L"Bildtest", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 640,
                                  480, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        viewHost_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 400, 300, window_, nullptr, nullptr,
                                    nullptr);
        thumbHost_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 410, 0, 200, 400, window_, nullptr,
                                     nullptr, nullptr);
        view_ = std::make_unique<ImageView>(viewHost_);
        thumbs_ = std::make_unique<ThumbnailStrip>(thumbHost_);
        scanner_ = std::make_unique<ImageScanner>(window_);
        scanner_->SetView(view_.get());
        scanner_->ScanDone = [this] { ++done_; };
        scanner_->ScanCancelled = [this] { ++cancelled_; };
        scanner_->ScanFailed = [this](const ImagingError& e) { failures_.push_back(e.Description()); };
        SetScannerPages(pages_);
        work_ = folder_.Path() + L"work.tif";
        scanner_->SetFile(work_);
        ShowWindow(window_, SW_SHOWNA);
        ASSERT_NE(view_->hwnd(), nullptr) << GetLastError();
        ASSERT_NE(thumbs_->hwnd(), nullptr);
        RECT area{};
        GetClientRect(view_->hwnd(), &area);
        ASSERT_EQ(area.right, 400);
    }
    void TearDown() override {
        SetScannerMode(L"");
        SetScannerSettingsAnswer(L"ok");
        scanner_.reset();
        thumbs_.reset();
        view_.reset();
        DestroyWindow(window_);
    }
    // Starts a scan and waits for its end, whichever event it is.
    void Scan() {
        const int before = done_ + cancelled_ + static_cast<int>(failures_.size());
        scanner_->StartScan();
        ASSERT_TRUE(PumpUntil([&] { return done_ + cancelled_ + static_cast<int>(failures_.size()) > before; }))
            << "the scan never ended";
    }
    std::vector<int> Widths() {
        std::vector<int> widths;
        for (int page = 1; page <= TiffFile::PageCount(work_); ++page)
            widths.push_back(TiffFile::ReadPage(work_, page).width);
        return widths;
    }

    static inline TempFolder* originals_ = nullptr;
    static inline std::vector<std::wstring> pages_;
    TempFolder folder_;
    std::wstring work_;
    HWND window_ = nullptr, viewHost_ = nullptr, thumbHost_ = nullptr;
    std::unique_ptr<ImageView> view_;
    std::unique_ptr<ThumbnailStrip> thumbs_;
    std::unique_ptr<ImageScanner> scanner_;
    int done_ = 0, cancelled_ = 0;
    std::vector<std::wstring> failures_;
};

}  // namespace

TEST_F(ImagingDesk, ScansThroughTheSourceManagerInEachPageMode) {
    scanner_->SetPageMode(ScanPageMode::Append);
    scanner_->SetShowSetupBeforeScan(true);
    for (int i = 0; i < 3; ++i) Scan();
    ASSERT_EQ(done_, 3) << (failures_.empty() ? L"" : failures_.front());
    EXPECT_TRUE(ScannerSetupShown());
    EXPECT_EQ(Widths(), (std::vector<int>{101, 102, 103}));
    EXPECT_EQ(view_->Page(), 3) << "the view shows the page just scanned";
    EXPECT_TRUE(view_->ImageDisplayed());

    // Replace: the view's current page is the one replaced.
    view_->SetPage(2);
    scanner_->SetPageMode(ScanPageMode::Replace);
    scanner_->SetShowSetupBeforeScan(false);
    Scan();
    EXPECT_FALSE(ScannerSetupShown());
    EXPECT_EQ(Widths(), (std::vector<int>{101, 104, 103}));
    EXPECT_EQ(view_->Page(), 2);

    // Overwrite: the file holds the scanned page only.
    scanner_->SetPageMode(ScanPageMode::Overwrite);
    Scan();
    EXPECT_EQ(Widths(), (std::vector<int>{104}));
    EXPECT_EQ(ScansStarted(), 5);
}

TEST_F(ImagingDesk, ACancelledOrFailedScanRaisesNoScanDoneAndLeavesTheFile) {
    scanner_->SetPageMode(ScanPageMode::Append);
    Scan();
    SetScannerMode(L"cancel");
    Scan();
    EXPECT_EQ(cancelled_, 1);
    SetScannerMode(L"fail");
    Scan();
    ASSERT_EQ(failures_.size(), 1u);
    // The source's condition code of the failed transfer, not the one of a later call.
    EXPECT_NE(failures_[0].find(L"(TWAIN-Fehlercode " + std::to_wstring(twain::TWCC_OPERATIONERROR) + L")"),
              std::wstring::npos)
        << failures_[0];
    EXPECT_EQ(done_, 1);
    EXPECT_EQ(Widths(), (std::vector<int>{101}));
    EXPECT_FALSE(scanner_->Scanning());
    SetScannerMode(L"");
    Scan();  // the scanner is usable again
    EXPECT_EQ(done_, 2);
}

// However the user leaves the source's own settings dialog, the next scan runs.
TEST_F(ImagingDesk, AfterTheSourcesSettingsDialogTheNextScanRuns) {
    scanner_->SetPageMode(ScanPageMode::Append);
    int scanned = 0;
    for (const wchar_t* answer : {L"ok", L"cancel", L"ok", L"ok"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(answer)));
        SetScannerSettingsAnswer(answer);
        scanner_->ShowImageSettings();
        PumpFor(std::chrono::milliseconds(200));  // the source's answer arrives
        Scan();
        EXPECT_EQ(done_, ++scanned) << (failures_.empty() ? L"" : failures_.back());
        EXPECT_FALSE(scanner_->Scanning());
    }
    EXPECT_EQ(cancelled_, 0) << "leaving the settings is no cancelled scan";
    EXPECT_EQ(Widths().size(), 4u);
}

TEST_F(ImagingDesk, ASecondStartWhileScanningIsRefused) {
    scanner_->SetPageMode(ScanPageMode::Append);
    scanner_->StartScan();
    EXPECT_THROW(scanner_->StartScan(), ImagingError);
    ASSERT_TRUE(PumpUntil([&] { return done_ == 1; }));
    EXPECT_EQ(Widths(), (std::vector<int>{101}));
}

TEST_F(ImagingDesk, TheViewFitsZoomsAndCountsPages) {
    for (int width : {400, 200}) TiffFile::AppendPage(work_, MarkedPage(width, 600));
    view_->SetFile(work_);
    EXPECT_EQ(view_->PageCount(), 2);
    EXPECT_FALSE(view_->ImageDisplayed());
    view_->Display();
    EXPECT_TRUE(view_->ImageDisplayed());
    view_->FitToWindow();  // 400 x 600 pixels into 400 x 300: the height decides
    EXPECT_FLOAT_EQ(view_->Zoom(), 50.0f);
    view_->SetPage(2);
    view_->FitToWindow();  // 200 x 600: the height decides again
    EXPECT_FLOAT_EQ(view_->Zoom(), 50.0f);
    auto bars = [&] { return GetWindowLongW(view_->hwnd(), GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL); };
    EXPECT_EQ(bars(), 0) << "a fitted page needs no scroll bars";
    view_->SetZoom(100);
    EXPECT_FLOAT_EQ(view_->Zoom(), 100.0f);
    EXPECT_EQ(bars(), WS_VSCROLL) << "200 x 600 pixels in a view 300 high";
    for (float zoom : {0.0f, -50.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()})
        EXPECT_THROW(view_->SetZoom(zoom), ImagingError) << zoom;
    EXPECT_FLOAT_EQ(view_->Zoom(), 100.0f);
    EXPECT_THROW(view_->SetPage(0), ImagingError);
    view_->ClearDisplay();
    EXPECT_FALSE(view_->ImageDisplayed());
    EXPECT_EQ(bars(), 0);

    const std::wstring copy = folder_.Path() + L"kopie.tif";
    view_->SaveAs(copy);
    EXPECT_EQ(TiffFile::PageCount(copy), 2) << "the whole document is saved";
    view_->SaveAs(work_);  // into its own file: nothing changes
    EXPECT_EQ(TiffFile::PageCount(work_), 2);
}

TEST_F(ImagingDesk, TheAdministrationDeletesPagesAndTellsWhetherTheFileExists) {
    ImageAdmin admin;
    admin.SetFile(work_);
    EXPECT_FALSE(admin.FileExists());
    for (int width : {101, 102, 103}) TiffFile::AppendPage(work_, MarkedPage(width));
    EXPECT_TRUE(admin.FileExists());
    admin.DeletePages(2, 1);
    EXPECT_EQ(Widths(), (std::vector<int>{101, 103}));
    EXPECT_THROW(admin.DeletePages(3, 1), ImagingError);
}

TEST_F(ImagingDesk, ThumbnailsFollowTheFileWithCaptionsSelectionAndHits) {
    for (int width : {101, 102, 103}) TiffFile::AppendPage(work_, MarkedPage(width));
    thumbs_->SetThumbnailSize(60, 85);
    thumbs_->SetCaption(L"Seite #");
    thumbs_->SetFile(work_);
    EXPECT_EQ(thumbs_->Count(), 3);
    EXPECT_EQ(thumbs_->CaptionOf(2), L"Seite 2");
    EXPECT_LE(thumbs_->Picture(1).width, 60);
    EXPECT_LE(thumbs_->Picture(1).height, 85);

    std::vector<int> clicks, downs;
    thumbs_->Click = [&](int n) { clicks.push_back(n); };
    thumbs_->MouseDown = [&](int button, int, int, int, int n) { downs.push_back(button * 10 + n); };
    // Two columns of 60 pixels fit into 200: the second thumbnail sits right of the first.
    SendMessageW(thumbs_->hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8 + 60 + 8 + 10, 20));
    SendMessageW(thumbs_->hwnd(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(190, 390));  // no thumbnail
    EXPECT_EQ(clicks, (std::vector<int>{2}));
    EXPECT_EQ(downs, (std::vector<int>{12, 20}));

    thumbs_->Select(3);
    thumbs_->RemoveThumbnails(2, 1);
    EXPECT_EQ(thumbs_->Count(), 2);
    EXPECT_TRUE(thumbs_->Selected(2)) << "the selection moves up with its thumbnail";
    thumbs_->ClearSelection();
    EXPECT_FALSE(thumbs_->Selected(2));
}

TEST_F(ImagingDesk, AfterARemovalTheThumbnailsBehindShowThePagesThatMovedUp) {
    // Pages told apart by the shape of their thumbnails.
    const std::pair<int, int> shapes[] = {{100, 400}, {400, 100}, {200, 200}, {300, 100}};
    for (auto [width, height] : shapes) TiffFile::AppendPage(work_, MarkedPage(width, height));
    thumbs_->SetThumbnailSize(60, 85);
    thumbs_->SetFile(work_);
    auto size = [&](int number) { return std::pair(thumbs_->Picture(number).width, thumbs_->Picture(number).height); };
    EXPECT_EQ(size(1), std::pair(21, 85));
    EXPECT_EQ(size(3), std::pair(60, 60));  // made before the removal; 4 is not
    TiffFile::DeletePages(work_, 2, 1);
    thumbs_->RemoveThumbnails(2, 1);
    ASSERT_EQ(thumbs_->Count(), 3);
    EXPECT_EQ(size(1), std::pair(21, 85));
    EXPECT_EQ(size(2), std::pair(60, 60));
    EXPECT_EQ(size(3), std::pair(60, 20)) << "the last thumbnail reads the page that is third now";
}

// Reading the file anew after a page was added makes only that page's picture; a page whose
// bytes changed gets a new one, however the file was written.
TEST_F(ImagingDesk, AReloadRemakesOnlyThePicturesOfPagesThatChanged) {
    const std::pair<int, int> shapes[] = {{100, 400}, {400, 100}, {200, 200}};
    for (auto [width, height] : shapes) TiffFile::AppendPage(work_, MarkedPage(width, height));
    thumbs_->SetThumbnailSize(60, 85);
    thumbs_->SetFile(work_);
    auto size = [&](int number) { return std::pair(thumbs_->Picture(number).width, thumbs_->Picture(number).height); };
    thumbs_->MakePictures(1, 3);
    EXPECT_EQ(thumbs_->PicturesMade(), 3);

    TiffFile::AppendPage(work_, MarkedPage(300, 100));
    thumbs_->SetFile(work_);
    thumbs_->MakePictures(1, 4);
    EXPECT_EQ(thumbs_->PicturesMade(), 4) << "the page added";
    EXPECT_EQ(size(2), std::pair(60, 15));
    EXPECT_EQ(size(4), std::pair(60, 20));

    // The second page replaced, the file written anew: the pages behind it moved.
    TiffFile::ReplacePage(work_, 2, MarkedPage(100, 400));
    thumbs_->SetFile(work_);
    EXPECT_EQ(size(2), std::pair(21, 85)) << "the new second page";
    EXPECT_EQ(size(1), std::pair(21, 85));
    EXPECT_EQ(size(3), std::pair(60, 60));
    EXPECT_EQ(size(4), std::pair(60, 20));
    EXPECT_EQ(thumbs_->PicturesMade(), 7) << "the first page's bytes stayed the same";

    // A file of its own: nothing of the other one's pictures.
    const std::wstring other = folder_.Path() + L"andere.tif";
    TiffFile::CopyPages(work_, other);
    thumbs_->SetFile(other);
    thumbs_->MakePictures(1, 4);
    EXPECT_EQ(thumbs_->PicturesMade(), 11);
}

TEST_F(ImagingDesk, TheViewAndTheThumbnailsPaintThePages) {
    // A bar across a page 100 x 400 at rows 133 to 140, dark on the screen.
    TiffFile::AppendPage(work_, MarkedPage(100, 400));
    view_->SetFile(work_);
    view_->Display();
    thumbs_->SetThumbnailSize(60, 85);
    thumbs_->SetFile(work_);
    // What each window paints, read from a bitmap of its own (windows of other tests may cover it).
    auto darkRows = [](HWND window, int x, int top, int bottom) {
        RECT area{};
        GetClientRect(window, &area);
        HDC screen = GetDC(window);
        HDC dc = CreateCompatibleDC(screen);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, area.right, area.bottom);
        HGDIOBJ old = SelectObject(dc, bitmap);
        SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
        std::vector<int> rows;
        for (int y = top; y < bottom; ++y)
            if (GetRValue(GetPixel(dc, x, y)) < 128) rows.push_back(y);
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
        ReleaseDC(window, screen);
        return rows;
    };
    EXPECT_EQ(darkRows(view_->hwnd(), 50, 100, 200), (std::vector<int>{133, 134, 135, 136, 137, 138, 139, 140}));
    // The thumbnail (21 x 85) sits centred in the first cell, 8 pixels from the edges.
    const std::vector<int> thumbnailRows = darkRows(thumbs_->hwnd(), 8 + 30, 8, 8 + 85);
    ASSERT_FALSE(thumbnailRows.empty()) << "the thumbnail shows no bar";
    EXPECT_NEAR(thumbnailRows.front(), 8 + 28, 1);
}

TEST_F(ImagingDesk, PrintsPagesAndCopiesToTheChosenOrDefaultPrinter) {
    for (int width : {101, 102, 103}) TiffFile::AppendPage(work_, MarkedPage(width));
    FilePrinter printer(L"Pandrel Bildtest", folder_.Path() + L"druck.ps");
    ASSERT_TRUE(printer.Installed());
    view_->SetFile(work_);

    PrintSettings settings;
    settings.copies = 2;
    settings.printer.device = printer.Name();
    view_->Print(settings);  // every page, twice
    EXPECT_EQ(printer.PagesPrinted(), 6);

    ASSERT_TRUE(printer.MakeDefault());
    EXPECT_EQ(DefaultPrinterName(), printer.Name());
    printer.ClearOutput();
    PrintSettings pages;
    pages.startPage = 2;
    pages.endPage = 3;
    pages.format = PrintFormat::SameSize;
    view_->Print(pages);
    EXPECT_EQ(printer.PagesPrinted(), 2);

    PrintSettings missing;
    missing.printer.device = L"Kein solcher Drucker";
    EXPECT_THROW(view_->Print(missing), ImagingError);
}

TEST_F(ImagingDesk, ThePrintDialogEditsTheAdministrationSettings) {
    ImageAdmin admin;
    auto previous = ImageAdmin::SetPrintDialogResponder([](PrintSettings& s, HWND) {
        s.copies = 7;
        s.printer.device = L"Gewählt";
        return true;
    });
    EXPECT_TRUE(admin.ShowPrintDialog(window_));
    EXPECT_EQ(admin.Copies(), 7);
    EXPECT_EQ(admin.Settings().printer.device, L"Gewählt");
    ImageAdmin::SetPrintDialogResponder(previous);
}
