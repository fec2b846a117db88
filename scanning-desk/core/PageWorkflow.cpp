#include "scanning-desk/core/PageWorkflow.h"

#include "scanning-desk/core/DeskSettings.h"
#include "scanning-desk/core/PageLabels.h"
#include "scanning-desk/core/Texts.h"
#include "scanning-desk/core/Zoom.h"

namespace dubrin {

using platform::vbCritical;
using platform::vbExclamation;
using platform::vbInformation;
using platform::vbOKOnly;

PageWorkflow::PageWorkflow(const DeskBuild& build, PageHost& host, std::wstring workFile)
    : build_(build), host_(host), workFile_(std::move(workFile)) {}

void PageWorkflow::ReportFailure(const std::wstring& what, const std::wstring& description) {
    host_.MsgBox(what + L"\r\r" + description, vbCritical | vbOKOnly, build_.title);
}

bool PageWorkflow::Worked(const StepFailure& failure, const std::wstring& what, bool quiet) {
    if (failure && !quiet) ReportFailure(what, *failure);
    return !failure;
}

void PageWorkflow::ChkConditions() {
    const bool pages = host_.ThumbnailCount() > 0;
    host_.EnablePageControls(pages);
    host_.SetViewVisible(pages);
}

void PageWorkflow::ShowCurrPageInFrameTitle() { host_.SetFrameTitle(FrameTitle(host_.ViewPage())); }

void PageWorkflow::DoZoom(float& zoomFaktor, bool sliderFlag) {
    if (!Worked(host_.Display(), kZoomFailed)) return;
    if (zoomFaktor == kFitZoom) {
        if (!Worked(host_.FitToWindow(), kZoomFailed)) return;
        zoomFaktor = host_.ViewZoom();
    } else if (!Worked(host_.SetZoom(zoomFaktor), kZoomFailed)) {
        return;
    }
    if (!sliderFlag) host_.SetSliderValue(SliderValue(zoomFaktor, kZoomSliderMin, kZoomSliderMax));
    host_.SetZoomLabel(ZoomLabel(zoomFaktor, build_.zoomLabel, host_.DecimalSeparator()));
    Worked(host_.Display(), kZoomFailed);
}

void PageWorkflow::ShowPages(bool reloadThumbnails, bool quiet) {
    if (reloadThumbnails) {
        const std::wstring viewFile = host_.ViewFile();
        Worked(host_.LoadThumbnails(viewFile.empty() ? workFile_ : viewFile), kScanFailed, quiet);
    }
    // Reading the thumbnails anew starts them at the top: the current page's comes back into sight.
    host_.ScrollIntoView(host_.ViewPage());
    const int pages = build_.enablesByPages ? host_.ThumbnailCount() : host_.ViewPageCount();
    host_.SetCountLabel(CountLabel(pages));
    ShowCurrPageInFrameTitle();
}

// Scanning

void PageWorkflow::Scan(int setupOpt) {
    if (const auto show = ShowScannerSetup(setupOpt, host_.ImageDisplayed())) host_.SetShowSetupBeforeScan(*show);
    if (const StepFailure failure = host_.StartScan()) {
        host_.SetPageMode(ScanMode::Append);
        ReportFailure(kScanFailed, *failure);
    }
}

void PageWorkflow::Rescan(int setupOpt) {
    if (RescanNoticeDue(host_.Setting(kKeyUnableToRescan, L"0"))) {
        host_.MsgBox(kRescanNotice, vbInformation | vbOKOnly, std::wstring(build_.title) + kRescanTitleSuffix);
        host_.StoreSetting(kKeyUnableToRescan, L"1");
    }
    host_.SetPageMode(ScanMode::Replace);
    Scan(setupOpt);
}

void PageWorkflow::ScanDone() {
    host_.StopScan();
    const bool saved = !build_.savesAfterScan || Worked(host_.SaveAs(workFile_), kScanFailed);
    float zoom = kFitZoom;
    DoZoom(zoom, false);
    ShowPages(true, !saved);
    host_.SetPageMode(ScanMode::Append);
    if (build_.enablesByPages) ChkConditions();
}

void PageWorkflow::ScanEndedWithoutPage() { host_.SetPageMode(ScanMode::Append); }

void PageWorkflow::ScanFailed(const std::wstring& description) {
    host_.SetPageMode(ScanMode::Append);
    ReportFailure(kScanFailed, description);
    // The file may have changed before the step failed: show what it holds. Reading it may fail
    // for the same cause, which the box has named.
    ShowPages(true, true);
    if (build_.enablesByPages) ChkConditions();
}

// Pages

void PageWorkflow::ThumbnailClick(int thumbNumber) {
    if (thumbNumber == 0) return;
    const bool selected = !build_.enablesByPages || Worked(host_.SelectOnly(thumbNumber), kZoomFailed);
    if (selected && Worked(host_.SetPage(thumbNumber), kZoomFailed)) Worked(host_.Display(), kZoomFailed);
    ShowCurrPageInFrameTitle();
}

void PageWorkflow::ThumbnailMouseDown(bool rightButton) {
    if (build_.pageMenu && rightButton) host_.ShowPageMenu();
}

void PageWorkflow::DeletePage() {
    const int page = host_.ViewPage();
    host_.SetViewVisible(false);
    const bool deleted =
        Worked(host_.DeletePageFromFile(page), kDeleteFailed) && Worked(host_.RemoveThumbnail(page), kDeleteFailed);
    // After a deletion that failed part-way the thumbnails are read anew from the file; the
    // view held the deleted page, so the first page is read anew. After a failure, what fails
    // there fails for the cause the box has named: it says nothing more.
    const bool quiet = !deleted;
    ShowPages(!deleted, quiet);
    host_.ClearDisplay();
    if (host_.ThumbnailCount() > 0 && Worked(host_.SetPage(1), kZoomFailed, quiet))
        Worked(host_.Display(), kZoomFailed, quiet);
    ShowCurrPageInFrameTitle();
    ChkConditions();
}

// Output

void PageWorkflow::Fax(int formatOpt) {
    FaxPrinter printer;
    if (build_.printerList) {
        const auto chosen = host_.ChosenPrinter();
        const auto found = chosen ? host_.FindPrinter(*chosen) : std::nullopt;
        if (!found) {
            host_.MsgBox(kChosenPrinterMissing, vbCritical | vbOKOnly, build_.title);
            return;
        }
        printer = *found;
    } else {
        if (host_.ViewPageCount() == 0) {
            host_.MsgBox(kNoPagesToFax, vbExclamation | vbOKOnly, build_.title);
            return;
        }
        if (!host_.FindPrinter(build_.fixedFaxPrinter)) {
            host_.MsgBox(kFaxPrinterMissing, vbCritical | vbOKOnly, build_.title);
            return;
        }
        printer = FaxPrinter{build_.fixedFaxPrinter, L"", L""};
    }
    Worked(host_.Print(printer, formatOpt), kFaxFailed);
}

}  // namespace dubrin
