#include "scanner-copier/shell/MainForm.h"

#include "platform/forms/MsgBox.h"
#include "platform/forms/Runtime.h"
#include "platform/system/Settings.h"
#include "scanner-copier/core/CopierLayout.h"
#include "scanner-copier/core/CopierSettings.h"
#include "scanner-copier/core/Texts.h"
#include "scanner-copier/shell/ButtonPicture.h"
#include "scanner-copier/shell/MainFormLayout.h"

#include <commctrl.h>

namespace skovel {

using namespace platform;

namespace {

constexpr int kLayerCount = 4;
constexpr int kCounterFontPoints = 36;
constexpr int kPicturePixels = 64;
constexpr const wchar_t* kCounterFont = L"Courier New";

StepError ToStepError(const ImagingError& error) { return {error.Description(), error.Number(), error.Source()}; }

// Runs one member of the imaging layer; its failure becomes the cycle's step error.
template <class F>
auto Member(F&& member) -> decltype(member()) {
    try {
        return member();
    } catch (const ImagingError& error) {
        throw ToStepError(error);
    }
}

}  // namespace

// The cycle's steps on the real members of the imaging layer.
class ImagingDevices : public CopierDevices {
public:
    explicit ImagingDevices(MainForm& form) : form_(form) {}
    void SetShowScannerSetup(bool show) override { form_.scanner_->SetShowSetupBeforeScan(show); }
    void StartScan() override {
        Member([&] { form_.scanner_->StartScan(); });
    }
    void StopScan() override { form_.scanner_->StopScan(); }
    void SetAdminFile(const std::wstring& file) override { form_.admin_.SetFile(file); }
    bool AdminFileExists() override { return form_.admin_.FileExists(); }
    void RemoveFile(const std::wstring& file) override {
        if (!DeleteFileW(file.c_str())) throw StepError{CannotDelete(file), static_cast<long>(GetLastError()), L"Kill"};
    }
    void ShowPrintDialog() override {
        Member([&] { form_.admin_.ShowPrintDialog(form_.hwnd()); });
    }
    int Copies() override { return form_.admin_.Copies(); }
    void SetCopies(int copies) override { form_.admin_.SetCopies(copies); }
    void SaveScan(const std::wstring& file) override {
        Member([&] { form_.view_->SaveAs(file); });
    }
    void FitToWindow() override {
        Member([&] { form_.view_->FitToWindow(); });
    }
    void Display() override {
        Member([&] { form_.view_->Display(); });
    }
    void PrintPage() override {
        Member([&] { form_.view_->Print(form_.admin_.Settings()); });
    }
    void ClearDisplay() override { form_.view_->ClearDisplay(); }
    bool AskPrint() override { return MsgBox(kPrintQuestion, vbYesNo, kTitle) == vbYes; }
    void ShowCounter(const std::wstring& text) override { form_.Ctl<Label>(L"CounterImg").SetText(text); }
    void Beep() override { platform::Beep(); }
    void ReportError(const std::wstring& message) override { MsgBox(message, vbCritical | vbOKOnly, kTitle); }

private:
    MainForm& form_;
};

MainForm::MainForm() : Form(MainFormLayout()) {
    On(L"Btn", Event::Click, &MainForm::Btn_Click);
    On(L"TabStrip1", Event::Click, &MainForm::TabStrip1_Click);
    On(L"CounterImg", Event::MouseDown, &MainForm::CounterImg_MouseDown);
    On(L"ShowSpecificSetupChk", Event::Click, &MainForm::ShowSpecificSetupChk_Click);
    On(L"ShowSpecificSetupFirstPageChk", Event::Click, &MainForm::ShowSpecificSetupFirstPageChk_Click);
    On(L"AskBeforePrintChk", Event::Click, &MainForm::AskBeforePrintChk_Click);
}

MainForm::~MainForm() {
    if (picture_) DeleteObject(picture_);
}

void MainForm::Form_Load() {
    SetCaption(kTitle);
    SetCurrLayer(kLayerCopier);

    picture_ = DrawCopierPicture(kPicturePixels);
    Ctl<Button>(L"Btn", kBtnCopy).SetPicture(picture_);
    Ctl<Label>(L"CounterImg").SetFont(kCounterFont, kCounterFontPoints, true);
    Ctl<Label>(L"BfInfo").SetText(AboutText());

    // The scan file and the logo beside the program; the scanner writes the one page it scans.
    const std::wstring scanFile = FileBesideProgram(AppPath(), kScanFileName);
    const std::wstring logoFile = FileBesideProgram(AppPath(), kLogoFileName);
    view_ = std::make_unique<ImageView>(Ctl<PictureBox>(L"ImgEdit1Frame3D").hwnd());
    view_->SetFile(scanFile);
    scanner_ = std::make_unique<ImageScanner>(hwnd());
    scanner_->SetFile(scanFile);
    scanner_->SetPageMode(ScanPageMode::Overwrite);
    scanner_->SetView(view_.get());
    scanner_->ScanDone = [this] { ImgScan1_ScanDone(); };
    scanner_->ScanCancelled = [this] { ImgScan1_ScanCancelled(); };
    scanner_->ScanFailed = [this](const ImagingError& error) { ImgScan1_ScanFailed(error); };
    devices_ = std::make_unique<ImagingDevices>(*this);
    copier_ = std::make_unique<Copier>(*devices_, scanFile, logoFile);

    int copies = 1;
    SetCopyCounter(copies);
    // A help file missing from the current folder leaves the help page empty.
    Ctl<RichTextBox>(L"Rtf").LoadFile(kHelpFileName);
    for (auto [box, setting] : {std::pair{L"AskBeforePrintChk", kAskBeforePrint},
                                {L"ShowSpecificSetupChk", kShowSpecificSetup},
                                {L"ShowSpecificSetupFirstPageChk", kShowSpecificSetupFirstPage}})
        Ctl<CheckBox>(box).SetValue(BoxValueFromSetting(GetSetting(kSettingsSection, setting.key), setting.fallback));
    Form_Resize();
}

void MainForm::Form_Resize() {
    const Button copy = Ctl<Button>(L"Btn", kBtnCopy);
    if (!Minimized() && copier_) {
        const Size window{Width(), Height()};
        const Size least = EnforceMinimumSize(window, {copy.Width(), copy.Height()});
        if (least.width != window.width || least.height != window.height) {
            Move(Left(), Top(), least.width, least.height);  // comes back here with the new size
            return;
        }
        const Box strip = PlaceTabStrip({ScaleWidth(), ScaleHeight()});
        const TabStrip tabs = Ctl<TabStrip>(L"TabStrip1");
        tabs.Move(strip.left, strip.top, strip.width, strip.height);
        const RECT area = tabs.PageArea();
        const Box layer{strip.left + area.left * TwipsPerPixelX(), strip.top + area.top * TwipsPerPixelY(),
                        (area.right - area.left) * TwipsPerPixelX(), (area.bottom - area.top) * TwipsPerPixelY()};
        for (int i = 0; i < kLayerCount; ++i)
            Ctl<PictureBox>(L"Layer", i).Move(layer.left, layer.top, layer.width, layer.height);
        const Label counter = Ctl<Label>(L"CounterImg");
        const CopierPage page =
            PlaceCopierPage({layer.width, layer.height}, {copy.Width(), copy.Height()}, counter.Height());
        copy.Move(page.button.left, page.button.top);
        counter.SetVisible(page.counterVisible);
        if (page.counterVisible)
            counter.Move(page.counter.left, page.counter.top, page.counter.width, page.counter.height);
        Ctl<PictureBox>(L"ImgEdit1Frame3D")
            .Move(page.viewFrame.left, page.viewFrame.top, page.viewFrame.width, page.viewFrame.height);
        view_->FillHost();
        if (view_->ImageDisplayed()) view_->FitToWindow();
        Ctl<RichTextBox>(L"Rtf").Move(page.helpText.left, page.helpText.top, page.helpText.width, page.helpText.height);
    }
    const PictureBox copierPage = Ctl<PictureBox>(L"Layer", kLayerCopier);
    const Size inner{copierPage.Width(), copierPage.Height()};
    for (const wchar_t* name : {L"BfInfo", L"SubLayer1"}) {
        const Control panel = Ctl<Control>(name);
        const Box centred = CentreIn(inner, {panel.Width(), panel.Height()});
        panel.Move(centred.left, centred.top);
    }
}

void MainForm::SetCurrLayer(int layer) {
    currLayer_ = layer;
    for (int i = 0; i < kLayerCount; ++i) Ctl<PictureBox>(L"Layer", i).SetVisible(i == layer);
    Ctl<PictureBox>(L"Layer", layer).ZOrderTop();
}

void MainForm::SetCopyCounter(int& n) { copier_->SetCopyCounter(n); }

CopierOptions MainForm::Options() const {
    return {Ctl<CheckBox>(L"ShowSpecificSetupChk").Value() == 1,
            Ctl<CheckBox>(L"ShowSpecificSetupFirstPageChk").Value() == 1,
            Ctl<CheckBox>(L"AskBeforePrintChk").Value() == 1};
}

void MainForm::Skovel(int phase) {
    copier_->Skovel(phase, Options());
    ShowScanState();
}

void MainForm::ShowScanState() {
    const bool ready = !copier_->Scanning();
    for (int index : {kBtnCopy, kBtnScanner, kBtnPrinter, kBtnImageSettings})
        Ctl<Button>(L"Btn", index).SetEnabled(ready);
}

void MainForm::Btn_Click(int index) {
    switch (index) {
    case kBtnCopy: Skovel(Copier::kStartCopy); break;
    case kBtnScanner: scanner_->SelectScanner(); break;
    case kBtnPrinter: Skovel(Copier::kChoosePrinter); break;
    case kBtnImageSettings: scanner_->ShowImageSettings(); break;
    default: break;
    }
}

void MainForm::TabStrip1_Click() { SetCurrLayer(Ctl<TabStrip>(L"TabStrip1").SelectedTab() - 1); }

void MainForm::CounterImg_MouseDown(int button, int /*shift*/, float /*x*/, float /*y*/) {
    copier_->CounterMouseDown(button);
}

void MainForm::StoreBox(const wchar_t* checkBox, const wchar_t* key) {
    SaveSetting(kSettingsSection, key, SettingFromBoxValue(Ctl<CheckBox>(checkBox).Value()));
}

void MainForm::ShowSpecificSetupChk_Click() { StoreBox(L"ShowSpecificSetupChk", kShowSpecificSetup.key); }
void MainForm::ShowSpecificSetupFirstPageChk_Click() {
    StoreBox(L"ShowSpecificSetupFirstPageChk", kShowSpecificSetupFirstPage.key);
}
void MainForm::AskBeforePrintChk_Click() { StoreBox(L"AskBeforePrintChk", kAskBeforePrint.key); }

void MainForm::ImgScan1_ScanDone() { Skovel(Copier::kScanDone); }

void MainForm::ImgScan1_ScanCancelled() {
    copier_->ScanCancelled();
    ShowScanState();
}

void MainForm::ImgScan1_ScanFailed(const ImagingError& error) {
    copier_->ScanFailed(ToStepError(error));
    ShowScanState();
}

}  // namespace skovel
