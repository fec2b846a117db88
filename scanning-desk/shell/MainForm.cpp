#include "scanning-desk/shell/MainForm.h"

#include "platform/forms/MsgBox.h"
#include "platform/forms/Runtime.h"
#include "platform/imaging/ImagingError.h"
#include "platform/imaging/PagePrinting.h"
#include "platform/imaging/Printers.h"
#include "platform/system/Regional.h"
#include "platform/system/Settings.h"
#include "scanning-desk/core/DeskSettings.h"
#include "scanning-desk/core/PageWorkflow.h"
#include "scanning-desk/core/PrinterChoice.h"
#include "scanning-desk/core/Texts.h"
#include "scanning-desk/core/Zoom.h"
#include "scanning-desk/shell/MainFormLayout.h"
#include "toolbox/shell/About.h"
#include "toolbox/shell/FormGeometry.h"

namespace dubrin {

using namespace platform;

namespace {

constexpr int kThumbnailWidth = 60, kThumbnailHeight = 85;

MainForm::DecimalSeparatorSource& SeparatorSource() {
    static MainForm::DecimalSeparatorSource source = platform::DecimalSeparator;
    return source;
}

}  // namespace

// Carries out the page workflow's imaging calls on the window's controls; an imaging step that
// fails comes back as its description.
class FormPageHost : public PageHost {
public:
    explicit FormPageHost(MainForm& form) : form_(form) {}

    int ViewPage() const override { return form_.view_->Page(); }
    int ViewPageCount() const override { return form_.view_->PageCount(); }
    bool ImageDisplayed() const override { return form_.view_->ImageDisplayed(); }
    std::wstring ViewFile() const override { return form_.view_->File(); }
    float ViewZoom() const override { return form_.view_->Zoom(); }
    StepFailure Display() override {
        return Step([&] { form_.view_->Display(); });
    }
    StepFailure FitToWindow() override {
        return Step([&] { form_.view_->FitToWindow(); });
    }
    StepFailure SetZoom(float zoom) override {
        return Step([&] { form_.view_->SetZoom(zoom); });
    }
    StepFailure SetPage(int page) override {
        return Step([&] { form_.view_->SetPage(page); });
    }
    void ClearDisplay() override { form_.view_->ClearDisplay(); }
    void SetViewVisible(bool visible) override { form_.view_->SetVisible(visible); }
    StepFailure SaveAs(const std::wstring& file) override {
        return Step([&] { form_.view_->SaveAs(file); });
    }

    int ThumbnailCount() const override { return form_.thumbs_->Count(); }
    StepFailure LoadThumbnails(const std::wstring& file) override {
        return Step([&] { form_.thumbs_->SetFile(file); });
    }
    StepFailure SelectOnly(int thumbNumber) override {
        return Step([&] {
            form_.thumbs_->ClearSelection();
            form_.thumbs_->Select(thumbNumber);
        });
    }
    void ScrollIntoView(int thumbNumber) override { form_.thumbs_->ScrollIntoView(thumbNumber); }
    StepFailure RemoveThumbnail(int thumbNumber) override {
        return Step([&] { form_.thumbs_->RemoveThumbnails(thumbNumber, 1); });
    }

    StepFailure DeletePageFromFile(int page) override {
        return Step([&] { form_.admin_.DeletePages(page, 1); });
    }
    void SetShowSetupBeforeScan(bool show) override { form_.scanner_->SetShowSetupBeforeScan(show); }
    StepFailure StartScan() override {
        return Step([&] { form_.scanner_->StartScan(); });
    }
    void StopScan() override { form_.scanner_->StopScan(); }
    void SetPageMode(ScanMode mode) override {
        form_.scanner_->SetPageMode(mode == ScanMode::Replace ? ScanPageMode::Replace : ScanPageMode::Append);
    }

    std::optional<std::wstring> ChosenPrinter() const override {
        const ComboBox list = form_.Ctl<ComboBox>(L"PrnList");
        if (list.ListIndex() < 0) return std::nullopt;
        return list.List(list.ListIndex());
    }
    std::optional<FaxPrinter> FindPrinter(const std::wstring& device) const override {
        const auto printer = platform::FindPrinter(device);
        if (!printer) return std::nullopt;
        return FaxPrinter{printer->device, printer->driver, printer->port};
    }
    StepFailure Print(const FaxPrinter& printer, int formatOpt) override {
        PrintSettings settings = form_.admin_.Settings();
        settings.startPage = settings.endPage = 0;
        settings.format = static_cast<PrintFormat>(formatOpt);
        settings.printer = PrinterTarget{printer.device, printer.driver, printer.port};
        return Step([&] { form_.view_->Print(settings); });
    }

    void EnablePageControls(bool enabled) override {
        for (int index : {kBtnFax, kBtnFit, kBtnFullSize}) form_.Ctl<Button>(L"Btn", index).SetEnabled(enabled);
        form_.Ctl<Slider>(L"ZoomSlider").SetEnabled(enabled);
        form_.thumbs_->SetEnabled(enabled);
    }
    void SetSliderValue(int value) override { form_.Ctl<Slider>(L"ZoomSlider").SetValue(value); }
    void SetZoomLabel(const std::wstring& text) override { form_.Ctl<Label>(L"ZoomLbl").SetText(text); }
    void SetCountLabel(const std::wstring& text) override { form_.Ctl<Label>(L"CountLbl").SetText(text); }
    void SetFrameTitle(const std::wstring& text) override { form_.Ctl<Frame>(L"CurrPageFrame").SetText(text); }
    std::wstring DecimalSeparator() const override { return SeparatorSource()(); }
    void ShowPageMenu() override { form_.PopupMenu(L"PumMain", L"pum", kPumCancel); }
    void MsgBox(const std::wstring& prompt, int buttons, const std::wstring& title) override {
        platform::MsgBox(prompt, buttons, title);
    }
    std::wstring Setting(const std::wstring& key, const std::wstring& fallback) override {
        return form_.FetchSetting(key, fallback);
    }
    void StoreSetting(const std::wstring& key, const std::wstring& value) override { form_.StoreSetting(key, value); }

private:
    template <class Call>
    static StepFailure Step(Call call) {
        try {
            call();
            return std::nullopt;
        } catch (const ImagingError& error) {
            return error.Description();
        }
    }

    MainForm& form_;
};

MainForm::DecimalSeparatorSource MainForm::SetDecimalSeparatorSource(DecimalSeparatorSource source) {
    auto previous = std::move(SeparatorSource());
    SeparatorSource() = source ? std::move(source) : DecimalSeparatorSource(platform::DecimalSeparator);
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
    workFile_ = toolbox::GetAppPath() + kWorkFileName;
    host_ = std::make_unique<FormPageHost>(*this);
    pages_ = std::make_unique<PageWorkflow>(build_, *host_, workFile_);

    view_ = std::make_unique<ImageView>(Ctl<PictureBox>(L"ImgEdit1Frame3D").hwnd());
    thumbs_ = std::make_unique<ThumbnailStrip>(Ctl<PictureBox>(L"ImgThumbnail1Frame3D").hwnd());
    view_->FillHost();
    thumbs_->FillHost();
    thumbs_->SetCaption(kThumbnailCaption);
    if (build_.setsThumbnailSize) thumbs_->SetThumbnailSize(kThumbnailWidth, kThumbnailHeight);
    thumbs_->Click = [this](int number) { pages_->ThumbnailClick(number); };
    thumbs_->MouseDown = [this](int button, int /*shift*/, int /*x*/, int /*y*/, int /*number*/) {
        pages_->ThumbnailMouseDown(button == vbRightButton);
    };
    const Slider slider = Ctl<Slider>(L"ZoomSlider");
    slider.SetRange(kZoomSliderMin, kZoomSliderMax);
    slider.SetValue(static_cast<int>(kFullSizeZoom));

    SelectStartOptions();

    scanner_ = std::make_unique<ImageScanner>(hwnd());
    scanner_->SetFile(workFile_);
    scanner_->SetPageMode(ScanPageMode::Append);
    scanner_->SetView(view_.get());
    scanner_->ScanDone = [this] { pages_->ScanDone(); };
    scanner_->ScanCancelled = [this] { pages_->ScanEndedWithoutPage(); };
    scanner_->ScanFailed = [this](const ImagingError& error) { pages_->ScanFailed(error.Description()); };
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
        format =
            OptionIndexFromSetting(FetchSetting(kKeyFormatOpt, std::to_wstring(kDefaultFormatOpt)), kDefaultFormatOpt);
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

void MainForm::ChkConditions() { pages_->ChkConditions(); }

void MainForm::ShowCurrPageInFrameTitle() { pages_->ShowCurrPageInFrameTitle(); }

void MainForm::DoZoom(float& zoomFaktor, bool sliderFlag) { pages_->DoZoom(zoomFaktor, sliderFlag); }

void MainForm::ZoomSlider_Scroll() {
    float zoom = static_cast<float>(Ctl<Slider>(L"ZoomSlider").Value());
    DoZoom(zoom, true);
}

void MainForm::pum_Click(int index) {
    switch (index) {
    case kPumRescan: pages_->Rescan(setupOptValue_); break;
    case kPumDelete: pages_->DeletePage(); break;
    default: break;
    }
}

void MainForm::Btn_Click(int index) {
    switch (index) {
    case kBtnScan: pages_->Scan(setupOptValue_); break;
    case kBtnEnd: Unload(); break;
    case kBtnFax: pages_->Fax(formatOptValue_); break;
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

}  // namespace dubrin
