#pragma once
// Form1: the tab strip with the copier page (view, copy counter, start button), the options,
// the help text and the about text, over the imaging layer's scanner, view and administration.
#include "platform/forms/Form.h"
#include "platform/imaging/ImageAdmin.h"
#include "platform/imaging/ImageScanner.h"
#include "platform/imaging/ImageView.h"
#include "scanner-copier/core/Copier.h"

#include <memory>

namespace skovel {

class ImagingDevices;

class MainForm : public platform::Form {
public:
    MainForm();
    ~MainForm() override;

    // The members and the cycle, for the tests.
    platform::ImageScanner& ImgScan1() { return *scanner_; }
    platform::ImageView& ImgEdit1() { return *view_; }
    platform::ImageAdmin& ImgAdmin1() { return admin_; }
    const Copier& Cycle() const { return *copier_; }
    int CurrLayer() const { return currLayer_; }

    void Skovel(int phase);
    void SetCopyCounter(int& n);
    void SetCurrLayer(int layer);

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    friend class ImagingDevices;

    void Btn_Click(int index);
    void TabStrip1_Click();
    void CounterImg_MouseDown(int button, int shift, float x, float y);
    void ShowSpecificSetupChk_Click();
    void ShowSpecificSetupFirstPageChk_Click();
    void AskBeforePrintChk_Click();
    void ImgScan1_ScanDone();
    void ImgScan1_ScanCancelled();
    void ImgScan1_ScanFailed(const platform::ImagingError& error);

    void StoreBox(const wchar_t* checkBox, const wchar_t* key);
    CopierOptions Options() const;
    // The start and printer buttons wait while a scan runs.
    void ShowScanState();

    std::unique_ptr<platform::ImageScanner> scanner_;
    std::unique_ptr<platform::ImageView> view_;
    platform::ImageAdmin admin_;
    std::unique_ptr<ImagingDevices> devices_;
    std::unique_ptr<Copier> copier_;
    HBITMAP picture_ = nullptr;
    int currLayer_ = 0;
};

}  // namespace skovel
