#include "MainForm.h"

#include "About.h"
#include "DeskSettings.h"
#include "MainFormLayout.h"
#include "MsgBox.h"
#include "PageLabels.h"
#include "PagePrinting.h"
#include "FormGeometry.h"
#include "PrinterChoice.h"
#include "Printers.h"
#include "Runtime.h"
#include "Settings.h"
#include "Texts.h"
#include "Zoom.h"

namespace dubrin {

using namespace platform;

namespace {

constexpr int kBtnScan = 0, kBtnEnd = 1, kBtnFax = 2, kBtnInfo = 3, kBtnFit = 4, kBtnFullSize = 5;
constexpr int kPumRescan = 0, kPumDelete = 1, kPumCancel = 3;
constexpr float kFitZoom = -1;
constexpr float kFullSizeZoom = 100;
constexpr int kThumbnailWidth = 60, kThumbnailHeight = 85;

std::wstring LocaleDecimalSeparator() {
    wchar_t separator[8] = L".";
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
    return separator;
}

MainForm::DecimalSeparatorSource& DecimalSeparator() {
    static MainForm::DecimalSeparatorSource source = LocaleDecimalSeparator;
    return source;
}

}  // namespace

MainForm::DecimalSeparatorSource MainForm::SetDecimalSeparatorSource(DecimalSeparatorSource source) {
    auto previous = std::move(DecimalSeparator());
    DecimalSeparator() = source ? std::move(source) : DecimalSeparatorSource(LocaleDecimalSeparator);
    return previous;
}

MainForm::MainForm(const DeskBuild& build) : Form(MainFormLayout(build)), build_(build) {
    On(L"Btn", Event::Click, &MainForm::Btn_Click);
    On(L"SetupOpt", Event::Click, &MainForm::SetupOpt_Click);
    On(L"FormatOpt", Event::Click, &MainForm::FormatOpt_Click);
    On(L"ZoomSlider", Event::Scroll, &MainForm::ZoomSlider_Scroll);
    if (build_.printerList) On(L"PrnList", Event::Click, &MainForm::PrnList_Click);
    if (build_.pageMenu) OnMenu(L"pum", &MainForm::pum_Click);
}

MainForm::~MainForm() = default;

void MainForm::Form_Load() {
    isLoading_ = true;
    if (build_.printerList && !FillPrinterList()) {
        Unload();
        return;
    }
    SetCaption(build_.title);

    view_ = std::make_unique<ImageView>(Ctl<PictureBox>(L"ImgEdit1Frame3D").hwnd());
    thumbs_ = std::make_unique<ThumbnailStrip>(Ctl<PictureBox>(L"ImgThumbnail1Frame3D").hwnd());
    view_->FillHost();
    thumbs_->FillHost();
    thumbs_->SetCaption(kThumbnailCaption);
    if (build_.setsThumbnailSize) thumbs_->SetThumbnailSize(kThumbnailWidth, kThumbnailHeight);
    thumbs_->Click = [this](int number) { ImgThumbnail1_Click(number); };
    thumbs_->MouseDown = [this](int button, int shift, int x, int y, int number) {
        ImgThumbnail1_MouseDown(button, shift, x, y, number);
    };
    const Slider slider = Ctl<Slider>(L"ZoomSlider");
    slider.SetRange(kZoomSliderMin, kZoomSliderMax);
    slider.SetValue(static_cast<int>(kFullSizeZoom));

    SelectStartOptions();

    workFile_ = toolbox::GetAppPath() + kWorkFileName;
    scanner_ = std::make_unique<ImageScanner>(hwnd());
    scanner_->SetFile(workFile_);
    scanner_->SetPageMode(ScanPageMode::Append);
    scanner_->SetView(view_.get());
    scanner_->ScanDone = [this] { ImgScan1_ScanDone(); };
    scanner_->ScanCancelled = [this] { ImgScan1_ScanEndedWithoutPage(); };
    scanner_->ScanFailed = [this](const ImagingError& error) { ImgScan1_ScanFailed(error); };
    admin_.SetFile(workFile_);
    view_->SetFile(workFile_);
    // Left over from an earlier run.
    if (admin_.FileExists()) DeleteFileW(workFile_.c_str());

    isLoading_ = false;
    if (build_.enablesByPages) ChkConditions();
}

void MainForm::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {
    if (scanner_) scanner_->StopScan();
    if (admin_.FileExists()) DeleteFileW(workFile_.c_str());
}

void MainForm::SelectStartOptions() {
    int setup = kDefaultSetupOpt, format = kDefaultFormatOpt;
    if (build_.storesSettings) {
        setup = OptionIndexFromSetting(FetchSetting(kKeySetupOpt, std::to_wstring(kDefaultSetupOpt)), kDefaultSetupOpt);
        format = OptionIndexFromSetting(FetchSetting(kKeyFormatOpt, std::to_wstring(kDefaultFormatOpt)), kDefaultFormatOpt);
    }
    // Switching a button on runs its click handler, which keeps the index.
    Ctl<OptionButton>(L"SetupOpt", setup).SetValue(true);
    Ctl<OptionButton>(L"FormatOpt", format).SetValue(true);
    setupOptValue_ = setup;
    formatOptValue_ = format;
}

// Settings

void MainForm::StoreSetting(const std::wstring& key, const std::wstring& value) {
    SaveSetting(build_.title, key, value);
}

std::wstring MainForm::FetchSetting(const std::wstring& key, const std::wstring& fallback) {
    return GetSetting(build_.title, key, fallback);
}

bool MainForm::FillPrinterList() {
    const std::wstring saved = FetchSetting(kKeyPrinterName);
    const std::vector<std::wstring> printers = InstalledPrinters();
    if (printers.empty()) {
        MsgBox(kNoPrinter, vbCritical | vbOKOnly, build_.title);
        return false;
    }
    const ComboBox list = Ctl<ComboBox>(L"PrnList");
    for (const std::wstring& name : printers) list.AddItem(name);
    list.SetListIndex(ChoosePrinter(printers, saved, DefaultPrinterName()));
    SavePrinterChoice();
    return true;
}

void MainForm::SavePrinterChoice() {
    const ComboBox list = Ctl<ComboBox>(L"PrnList");
    if (list.ListIndex() >= 0) StoreSetting(kKeyPrinterName, list.List(list.ListIndex()));
}

void MainForm::PrnList_Click() {
    if (!isLoading_) SavePrinterChoice();
}

void MainForm::SetupOpt_Click(int index) {
    setupOptValue_ = index;
    if (build_.storesSettings && !isLoading_) StoreSetting(kKeySetupOpt, std::to_wstring(index));
}

void MainForm::FormatOpt_Click(int index) {
    formatOptValue_ = index;
    if (build_.storesSettings && !isLoading_) StoreSetting(kKeyFormatOpt, std::to_wstring(index));
}

// Pages

void MainForm::ChkConditions() {
    const bool pages = thumbs_->Count() > 0;
    for (int index : {kBtnFax, kBtnFit, kBtnFullSize}) Ctl<Button>(L"Btn", index).SetEnabled(pages);
    Ctl<Slider>(L"ZoomSlider").SetEnabled(pages);
    thumbs_->SetEnabled(pages);
    view_->SetVisible(pages);
}

void MainForm::ShowCurrPageInFrameTitle() { Ctl<Frame>(L"CurrPageFrame").SetText(FrameTitle(view_->Page())); }

void MainForm::DoZoom(float& zoomFaktor, bool sliderFlag) {
    try {
        view_->Display();
        if (zoomFaktor == kFitZoom) {
            view_->FitToWindow();
            zoomFaktor = view_->Zoom();
        } else {
            view_->SetZoom(zoomFaktor);
        }
        if (!sliderFlag) Ctl<Slider>(L"ZoomSlider").SetValue(SliderValue(zoomFaktor, kZoomSliderMin, kZoomSliderMax));
        Ctl<Label>(L"ZoomLbl").SetText(ZoomLabel(zoomFaktor, build_.zoomLabel, DecimalSeparator()()));
        view_->Display();
    } catch (const ImagingError& error) {
        ReportFailure(kZoomFailed, error);
    }
}

void MainForm::ZoomSlider_Scroll() {
    float zoom = static_cast<float>(Ctl<Slider>(L"ZoomSlider").Value());
    DoZoom(zoom, true);
}

void MainForm::ShowPages(bool reloadThumbnails) {
    try {
        if (reloadThumbnails) thumbs_->SetFile(view_->File().empty() ? workFile_ : view_->File());
    } catch (const ImagingError& error) {
        ReportFailure(kScanFailed, error);
    }
    // Reading the thumbnails anew starts them at the top: the current page's comes back into sight.
    thumbs_->ScrollIntoView(view_->Page());
    const int pages = build_.enablesByPages ? thumbs_->Count() : view_->PageCount();
    Ctl<Label>(L"CountLbl").SetText(CountLabel(pages));
    ShowCurrPageInFrameTitle();
}

void MainForm::Scan() {
    if (const auto show = ShowScannerSetup(setupOptValue_, view_->ImageDisplayed())) scanner_->SetShowSetupBeforeScan(*show);
    try {
        scanner_->StartScan();
    } catch (const ImagingError& error) {
        scanner_->SetPageMode(ScanPageMode::Append);
        ReportFailure(kScanFailed, error);
    }
}

void MainForm::ImgScan1_ScanDone() {
    scanner_->StopScan();
    try {
        if (build_.savesAfterScan) view_->SaveAs(workFile_);
    } catch (const ImagingError& error) {
        ReportFailure(kScanFailed, error);
    }
    float zoom = kFitZoom;
    DoZoom(zoom, false);
    ShowPages(true);
    scanner_->SetPageMode(ScanPageMode::Append);
    if (build_.enablesByPages) ChkConditions();
}

void MainForm::ImgScan1_ScanEndedWithoutPage() { scanner_->SetPageMode(ScanPageMode::Append); }

void MainForm::ImgScan1_ScanFailed(const ImagingError& error) {
    scanner_->SetPageMode(ScanPageMode::Append);
    ReportFailure(kScanFailed, error);
    // The file may have changed before the step failed: show what it holds.
    ShowPages(true);
    if (build_.enablesByPages) ChkConditions();
}

void MainForm::ImgThumbnail1_Click(int thumbNumber) {
    if (thumbNumber == 0) return;
    try {
        if (build_.enablesByPages) {
            thumbs_->ClearSelection();
            thumbs_->Select(thumbNumber);
        }
        view_->SetPage(thumbNumber);
        view_->Display();
    } catch (const ImagingError& error) {
        ReportFailure(kZoomFailed, error);
    }
    ShowCurrPageInFrameTitle();
}

void MainForm::ImgThumbnail1_MouseDown(int button, int /*shift*/, int /*x*/, int /*y*/, int /*thumbNumber*/) {
    if (build_.pageMenu && button == vbRightButton) PopupMenu(L"PumMain", L"pum", kPumCancel);
}

void MainForm::pum_Click(int index) {
    switch (index) {
    case kPumRescan: Rescan(); break;
    case kPumDelete: DeletePage(); break;
    default: break;
    }
}

void MainForm::Rescan() {
    if (RescanNoticeDue(FetchSetting(kKeyUnableToRescan, L"0"))) {
        MsgBox(kRescanNotice, vbInformation | vbOKOnly, std::wstring(build_.title) + kRescanTitleSuffix);
        StoreSetting(kKeyUnableToRescan, L"1");
    }
    scanner_->SetPageMode(ScanPageMode::Replace);
    Scan();
}

void MainForm::DeletePage() {
    const int page = view_->Page();
    view_->SetVisible(false);
    bool deleted = false;
    try {
        admin_.DeletePages(page, 1);
        thumbs_->RemoveThumbnails(page, 1);
        deleted = true;
    } catch (const ImagingError& error) {
        ReportFailure(kDeleteFailed, error);
    }
    // After a deletion that failed part-way the thumbnails are read anew from the file; the
    // view held the deleted page, so the first page is read anew.
    ShowPages(!deleted);
    view_->ClearDisplay();
    if (thumbs_->Count() > 0) {
        try {
            view_->SetPage(1);
            view_->Display();
        } catch (const ImagingError& error) {
            ReportFailure(kZoomFailed, error);
        }
    }
    ShowCurrPageInFrameTitle();
    ChkConditions();
}

// Output

void MainForm::Fax() {
    PrintSettings settings = admin_.Settings();
    settings.startPage = settings.endPage = 0;
    settings.format = static_cast<PrintFormat>(formatOptValue_);
    if (build_.printerList) {
        const ComboBox list = Ctl<ComboBox>(L"PrnList");
        const auto printer = list.ListIndex() >= 0 ? FindPrinter(list.List(list.ListIndex())) : std::nullopt;
        if (!printer) {
            MsgBox(kChosenPrinterMissing, vbCritical | vbOKOnly, build_.title);
            return;
        }
        settings.printer = *printer;
    } else {
        if (view_->PageCount() == 0) {
            MsgBox(kNoPagesToFax, vbExclamation | vbOKOnly, build_.title);
            return;
        }
        if (!FindPrinter(build_.fixedFaxPrinter)) {
            MsgBox(kFaxPrinterMissing, vbCritical | vbOKOnly, build_.title);
            return;
        }
        settings.printer = PrinterTarget{build_.fixedFaxPrinter, L"", L""};
    }
    try {
        view_->Print(settings);
    } catch (const ImagingError& error) {
        ReportFailure(kFaxFailed, error);
    }
}

void MainForm::Btn_Click(int index) {
    switch (index) {
    case kBtnScan: Scan(); break;
    case kBtnEnd: Unload(); break;
    case kBtnFax: Fax(); break;
    case kBtnInfo: toolbox::ShowAboutBox(build_.about); break;
    case kBtnFit: {
        float zoom = kFitZoom;
        DoZoom(zoom, false);
        break;
    }
    case kBtnFullSize: {
        float zoom = kFullSizeZoom;
        DoZoom(zoom, false);
        break;
    }
    default: break;
    }
}

void MainForm::ReportFailure(const std::wstring& what, const ImagingError& error) {
    MsgBox(what + L"\r\r" + error.Description(), vbCritical | vbOKOnly, build_.title);
}

}  // namespace dubrin
