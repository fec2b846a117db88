#pragma once
// The page workflow of the scanning desk: scanning, rescanning, deleting, zooming, choosing a
// thumbnail and faxing. It decides which page to show, what to ask, which message a failing
// step gives and what the window shows next; its window (PageHost) carries out the imaging
// calls and shows the results.
#include "platform/codes/MsgBoxCodes.h"
#include "scanning-desk/core/DeskBuild.h"

#include <optional>
#include <string>

namespace dubrin {

// The platform's description of a failed imaging step; nothing when the step worked.
using StepFailure = std::optional<std::wstring>;

enum class ScanMode { Append, Replace };

// An installed printer as the platform names it.
struct FaxPrinter {
    std::wstring device;
    std::wstring driver;
    std::wstring port;
};

inline constexpr float kFitZoom = -1;  // DoZoom fits the whole page
inline constexpr float kFullSizeZoom = 100;

class PageHost {
public:
    virtual ~PageHost() = default;

    // The view of the current page.
    virtual int ViewPage() const = 0;
    virtual int ViewPageCount() const = 0;
    virtual bool ImageDisplayed() const = 0;
    virtual std::wstring ViewFile() const = 0;
    virtual float ViewZoom() const = 0;
    virtual StepFailure Display() = 0;
    virtual StepFailure FitToWindow() = 0;
    virtual StepFailure SetZoom(float zoom) = 0;
    virtual StepFailure SetPage(int page) = 0;
    virtual void ClearDisplay() = 0;
    virtual void SetViewVisible(bool visible) = 0;
    virtual StepFailure SaveAs(const std::wstring& file) = 0;

    // The thumbnails.
    virtual int ThumbnailCount() const = 0;
    virtual StepFailure LoadThumbnails(const std::wstring& file) = 0;
    virtual StepFailure SelectOnly(int thumbNumber) = 0;
    virtual void ScrollIntoView(int thumbNumber) = 0;
    virtual StepFailure RemoveThumbnail(int thumbNumber) = 0;

    // The work file and the scanner.
    virtual StepFailure DeletePageFromFile(int page) = 0;
    virtual void SetShowSetupBeforeScan(bool show) = 0;
    virtual StepFailure StartScan() = 0;
    virtual void StopScan() = 0;
    virtual void SetPageMode(ScanMode mode) = 0;

    // Faxing: nothing when no printer of that name is installed.
    virtual std::optional<std::wstring> ChosenPrinter() const = 0;  // the list's selection
    virtual std::optional<FaxPrinter> FindPrinter(const std::wstring& device) const = 0;
    virtual StepFailure Print(const FaxPrinter& printer, int formatOpt) = 0;

    // The window's controls, boxes and stored settings.
    virtual void EnablePageControls(bool enabled) = 0;  // fax and zoom buttons, slider, thumbnails
    virtual void SetSliderValue(int value) = 0;
    virtual void SetZoomLabel(const std::wstring& text) = 0;
    virtual void SetCountLabel(const std::wstring& text) = 0;
    virtual void SetFrameTitle(const std::wstring& text) = 0;
    virtual std::wstring DecimalSeparator() const = 0;
    virtual void ShowPageMenu() = 0;
    virtual void MsgBox(const std::wstring& prompt, int buttons, const std::wstring& title) = 0;
    virtual std::wstring Setting(const std::wstring& key, const std::wstring& fallback) = 0;
    virtual void StoreSetting(const std::wstring& key, const std::wstring& value) = 0;
};

class PageWorkflow {
public:
    PageWorkflow(const DeskBuild& build, PageHost& host, std::wstring workFile);

    // The buttons, the page menu, the slider and the thumbnails.
    void Scan(int setupOpt);
    void Rescan(int setupOpt);
    void DeletePage();
    void Fax(int formatOpt);
    void ThumbnailClick(int thumbNumber);
    void ThumbnailMouseDown(bool rightButton);
    // zoomFaktor kFitZoom fits the whole page and comes back as the zoom of the fit.
    void DoZoom(float& zoomFaktor, bool sliderFlag);

    // What the scanner reports.
    void ScanDone();
    void ScanEndedWithoutPage();
    void ScanFailed(const std::wstring& description);

    // View, fax, zoom and thumbnails follow the page count.
    void ChkConditions();
    void ShowCurrPageInFrameTitle();

private:
    // Thumbnails, count and title as the work file holds them; quiet after a reported failure.
    void ShowPages(bool reloadThumbnails, bool quiet = false);
    void ReportFailure(const std::wstring& what, const std::wstring& description);
    // Reports a failed step unless quiet; true when the step worked.
    bool Worked(const StepFailure& failure, const std::wstring& what, bool quiet = false);

    const DeskBuild& build_;
    PageHost& host_;
    std::wstring workFile_;
};

}  // namespace dubrin
