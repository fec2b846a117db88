#pragma once
// Form1 of the scanning desk: scanned pages collected in the work file beside the program,
// shown as thumbnails and one at a time in a zoomable view, rescanned, deleted and faxed.
// One window for both builds; the build says what it has.
#include "platform/forms/Form.h"
#include "platform/imaging/ImageAdmin.h"
#include "platform/imaging/ImageScanner.h"
#include "platform/imaging/ImageView.h"
#include "platform/imaging/ThumbnailStrip.h"
#include "scanning-desk/core/DeskBuild.h"
#include "scanning-desk/core/PageWorkflow.h"

#include <functional>
#include <memory>

namespace dubrin {

class MainForm : public platform::Form {
    friend class FormPageHost;

public:
    explicit MainForm(const DeskBuild& build);
    ~MainForm() override;

    // The imaging members and the window's state, for the tests.
    platform::ImageScanner& ImgScan1() { return *scanner_; }
    platform::ImageView& ImgEdit1() { return *view_; }
    platform::ImageAdmin& ImgAdmin1() { return admin_; }
    platform::ThumbnailStrip& ImgThumbnail1() { return *thumbs_; }
    const DeskBuild& Build() const { return build_; }
    const std::wstring& WorkFile() const { return workFile_; }
    int SetupOptValue() const { return setupOptValue_; }
    int FormatOptValue() const { return formatOptValue_; }

    void ChkConditions();
    // zoomFaktor -1 fits the whole page and comes back as the zoom of the fit.
    void DoZoom(float& zoomFaktor, bool sliderFlag);
    void ShowCurrPageInFrameTitle();

    // The locale's decimal separator for the zoom label; tests set their own.
    using DecimalSeparatorSource = std::function<std::wstring()>;
    static DecimalSeparatorSource SetDecimalSeparatorSource(DecimalSeparatorSource source);

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void Btn_Click(int index);
    void SetupOpt_Click(int index);
    void FormatOpt_Click(int index);
    void PrnList_Click();
    void ZoomSlider_Scroll();
    void pum_Click(int index);

    bool FillPrinterList();
    void SavePrinterChoice();
    void StoreSetting(const std::wstring& key, const std::wstring& value);
    std::wstring FetchSetting(const std::wstring& key, const std::wstring& fallback = {});
    void SelectStartOptions();

    const DeskBuild& build_;
    std::unique_ptr<platform::ImageView> view_;
    std::unique_ptr<platform::ThumbnailStrip> thumbs_;
    std::unique_ptr<platform::ImageScanner> scanner_;
    platform::ImageAdmin admin_;
    // The page workflow decides; the host carries out its imaging calls on this window.
    std::unique_ptr<PageHost> host_;
    std::unique_ptr<PageWorkflow> pages_;
    std::wstring workFile_;
    int setupOptValue_ = 0;
    int formatOptValue_ = 0;
    bool isLoading_ = false;
};

}  // namespace dubrin
