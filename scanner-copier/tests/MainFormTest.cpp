// Form1 in-process under Wine: the copy cycle through our test scanner behind the platform's
// source manager, printing to a PostScript printer that writes a file, the counter, the
// stored options, the tab strip and the sizing rules.
#include "platform/forms/Runtime.h"
#include "platform/imaging/TiffFile.h"
#include "platform/system/Settings.h"
#include "platform/testing/FilePrinter.h"
#include "platform/testing/FullDisk.h"
#include "platform/testing/ImagingTestPages.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestScanner.h"
#include "platform/testing/TestSupport.h"
#include "scanner-copier/core/Texts.h"
#include "scanner-copier/shell/MainForm.h"
#include "scanner-copier/shell/MainFormLayout.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testkit;
using namespace skovel;

namespace {

class MainFormTest : public testing::Test {
protected:
    // The scanner, the page it delivers and the printer serve every test.
    static void SetUpTestSuite() {
        InstallTestScanner();
        folder_ = new TempFolder;
        page_ = folder_->Path() + L"vorlage.tif";
        TiffFile::WriteSinglePage(page_, MarkedPage(420, 594));
        printer_ = new FilePrinter(L"Skovel Testdrucker", folder_->Path() + L"kopie.ps");
    }
    static void TearDownTestSuite() {
        delete printer_;
        delete folder_;
    }

    MainFormTest() {
        DeleteSetting(kSettingsSection);
        printer_->ClearOutput();
        SetScannerPages({page_});
        SetScannerMode(L"");
        SetScannerSettingsAnswer(L"ok");
    }
    ~MainFormTest() override {
        if (form_.Loaded()) form_.Unload();
        DeleteSetting(kSettingsSection);
    }
    void Show() {
        form_.Show();
        ASSERT_TRUE(printer_->Installed());
        ASSERT_TRUE(printer_->MakeDefault());
    }
    void Check(const wchar_t* box, int value) { form_.Ctl<CheckBox>(box).SetValue(value); }
    Button Btn(int index) { return form_.Ctl<Button>(L"Btn", index); }
    std::wstring Counter() { return form_.Ctl<Label>(L"CounterImg").Text(); }
    std::wstring ScanFile() { return form_.Cycle().ScanFile(); }
    // Presses the big button and waits until the page has been handled or the scan ended.
    void Copy() {
        Btn(kBtnCopy).Press();
        ASSERT_TRUE(PumpUntil([&] { return !form_.Cycle().Scanning(); })) << "the scan never ended";
    }
    void RightOrLeftClick(int button) {
        EventArgs args;
        args.button = button;
        form_.Fire(L"CounterImg", Event::MouseDown, args);
    }

    static inline TempFolder* folder_ = nullptr;
    static inline std::wstring page_;
    static inline FilePrinter* printer_ = nullptr;
    MainForm form_;
    BeepCounter beeps_;
};

}  // namespace

TEST_F(MainFormTest, StartsOnTheCopierPageWithOneCopyAndTheDefaultOptions) {
    Show();
    EXPECT_EQ(form_.Caption(), L"Skovel f\u00FCr Windows 95(A)");
    EXPECT_EQ(form_.CurrLayer(), kLayerCopier);
    EXPECT_EQ(Counter(), L"01");
    EXPECT_EQ(form_.ImgAdmin1().Copies(), 1);
    EXPECT_EQ(form_.Ctl<CheckBox>(L"ShowSpecificSetupChk").Value(), 1);
    EXPECT_EQ(form_.Ctl<CheckBox>(L"ShowSpecificSetupFirstPageChk").Value(), 0);
    EXPECT_EQ(form_.Ctl<CheckBox>(L"AskBeforePrintChk").Value(), 0);
    EXPECT_EQ(form_.ImgScan1().PageMode(), ScanPageMode::Overwrite);
    EXPECT_EQ(ScanFile(), AppPath() + L"\\Skovel.tif");
    EXPECT_TRUE(form_.Ctl<RichTextBox>(L"Rtf").Text().empty()) << "no Skovel.rtf in the current folder";
}

TEST_F(MainFormTest, StoredOptionsAreShownAndNumbersThatAreNoneGiveTheDefaults) {
    SaveSetting(kSettingsSection, L"AskBeforePrint", L"1");
    SaveSetting(kSettingsSection, L"ShowSpecificSetup", L"nein");
    SaveSetting(kSettingsSection, L"ShowSpecificSetupFirstPage", L"1");
    Show();
    EXPECT_EQ(form_.Ctl<CheckBox>(L"AskBeforePrintChk").Value(), 1);
    EXPECT_EQ(form_.Ctl<CheckBox>(L"ShowSpecificSetupChk").Value(), 1);
    EXPECT_EQ(form_.Ctl<CheckBox>(L"ShowSpecificSetupFirstPageChk").Value(), 1);
}

TEST_F(MainFormTest, EachBoxIsStoredAtItsClick) {
    Show();
    Check(L"AskBeforePrintChk", 1);
    EXPECT_EQ(GetSetting(kSettingsSection, L"AskBeforePrint"), L"1");
    Check(L"ShowSpecificSetupChk", 0);
    EXPECT_EQ(GetSetting(kSettingsSection, L"ShowSpecificSetup"), L"0");
    Check(L"ShowSpecificSetupFirstPageChk", 1);
    EXPECT_EQ(GetSetting(kSettingsSection, L"ShowSpecificSetupFirstPage"), L"1");
}

TEST_F(MainFormTest, ACopyScansShowsAndPrintsThePageInTheCountedCopies) {
    Show();
    for (int i = 0; i < 2; ++i) RightOrLeftClick(vbLeftButton);
    EXPECT_EQ(Counter(), L"03");
    bool shownWhenAsked = false;
    Check(L"AskBeforePrintChk", 1);
    MsgBoxScript boxes;
    boxes.Then(vbYes).WhileOpen([&](const MsgBoxCall& call) {
        shownWhenAsked = form_.ImgEdit1().ImageDisplayed() && form_.ImgEdit1().Zoom() < 100;
        EXPECT_EQ(call.prompt, L"Soll die eingescannte Seite jetzt gedruckt werden?");
        EXPECT_EQ(call.style, vbYesNo);
        EXPECT_EQ(call.title, kTitle);
    });
    Copy();
    EXPECT_EQ(boxes.Calls().size(), 1u);  // one question for all the copies
    EXPECT_TRUE(shownWhenAsked) << "the page is fitted and shown while the question is open";
    EXPECT_EQ(printer_->PagesPrinted(), 3);
    EXPECT_TRUE(form_.Cycle().FirstPagePrinted());
    EXPECT_FALSE(form_.ImgEdit1().ImageDisplayed()) << "the view is empty between copies";
    EXPECT_EQ(TiffFile::PageCount(ScanFile()), 1);
    EXPECT_TRUE(ScannerSetupShown());
}

TEST_F(MainFormTest, AnsweringNoPrintsNothingAndKeepsTheScan) {
    Show();
    Check(L"AskBeforePrintChk", 1);
    MsgBoxScript boxes;
    boxes.Then(vbNo);
    Copy();
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(printer_->PagesPrinted(), 0);
    EXPECT_FALSE(form_.Cycle().FirstPagePrinted());
    EXPECT_EQ(TiffFile::PageCount(ScanFile()), 1) << "the scan stays until the next copy";
}

TEST_F(MainFormTest, TheScannerSetupShowsOnlyUntilTheFirstPrintWhenAskedSo) {
    Show();
    Check(L"ShowSpecificSetupFirstPageChk", 1);
    Copy();
    EXPECT_TRUE(ScannerSetupShown());
    Copy();
    EXPECT_FALSE(ScannerSetupShown());
    EXPECT_EQ(printer_->PagesPrinted(), 1);
}

TEST_F(MainFormTest, TheButtonsWaitWhileAScanRunsSoTheScanFileStays) {
    Show();
    Btn(kBtnCopy).Press();
    EXPECT_FALSE(Btn(kBtnCopy).Enabled());
    EXPECT_FALSE(Btn(kBtnPrinter).Enabled());
    form_.Skovel(Copier::kStartCopy);  // a second press that got through anyway
    ASSERT_TRUE(PumpUntil([&] { return !form_.Cycle().Scanning(); }));
    EXPECT_EQ(ScansStarted() > 0, true);
    EXPECT_TRUE(Btn(kBtnCopy).Enabled());
    EXPECT_TRUE(Btn(kBtnPrinter).Enabled());
    EXPECT_EQ(printer_->PagesPrinted(), 1) << "one scan, one print";
}

TEST_F(MainFormTest, SpaceOnTheBigButtonCopiesAgainOnceTheCopyIsDone) {
    Show();
    SetFocus(Btn(0).hwnd());
    for (int copy = 1; copy <= 2; ++copy) {
        printer_->ClearOutput();
        PressKey(VK_SPACE);
        ASSERT_TRUE(PumpUntil([&] { return !form_.Cycle().Scanning(); })) << "the scan never ended";
        EXPECT_EQ(printer_->PagesPrinted(), 1) << copy;
        EXPECT_EQ(GetFocus(), Btn(0).hwnd()) << copy;
    }
}

TEST_F(MainFormTest, ACancelledScanEndsQuietlyAndAFailedOneIsReportedWithItsPhase) {
    Show();
    SetScannerMode(L"cancel");
    Copy();  // an unscripted box would fail the test
    EXPECT_TRUE(Btn(kBtnCopy).Enabled());
    EXPECT_EQ(printer_->PagesPrinted(), 0);

    SetScannerMode(L"fail");
    MsgBoxScript boxes;
    boxes.Then(vbOK);
    Copy();
    ASSERT_EQ(boxes.Calls().size(), 1u);
    const MsgBoxCall& box = boxes.Calls()[0];
    EXPECT_EQ(box.style, vbCritical);
    EXPECT_EQ(box.title, kTitle);
    EXPECT_EQ(box.prompt.rfind(L"Es kam zu folgendem Problem:\r\r", 0), 0u) << box.prompt;
    EXPECT_TRUE(box.prompt.ends_with(L"\r\rOrt: ImageScanner\r\rPhase: 1")) << box.prompt;
    EXPECT_TRUE(Btn(kBtnCopy).Enabled());
}

// However the source's own settings dialog ends, its session ends with it and copying goes on.
TEST_F(MainFormTest, AfterTheImageSettingsTheNextCopyScansAndPrints) {
    Show();
    for (const wchar_t* answer : {L"ok", L"cancel", L"ok"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(answer)));
        SetScannerSettingsAnswer(answer);
        Btn(kBtnImageSettings).Press();
        PumpFor(std::chrono::milliseconds(200));  // the source's answer arrives
        EXPECT_TRUE(Btn(kBtnCopy).Enabled());
        printer_->ClearOutput();
        const int scans = ScansStarted();
        Copy();  // an unscripted box (a scan still running) would fail the test
        EXPECT_EQ(ScansStarted(), scans + 1);
        EXPECT_EQ(printer_->PagesPrinted(), 1);
        EXPECT_EQ(TiffFile::PageCount(ScanFile()), 1);
    }
}

// A full disk: the scanned page cannot be stored, the box says why, and no empty scan file is
// left behind; with room again the next copy works.
TEST_F(MainFormTest, OnAFullDiskTheCopyIsReportedAndNoEmptyScanFileIsLeft) {
    Show();
    {
        MsgBoxScript boxes;
        boxes.Then(vbOK);
        {
            FullDisk disk(300);  // room for a part of the new bytes
            Copy();
        }
        ASSERT_EQ(boxes.Calls().size(), 1u);
        const std::wstring& prompt = boxes.Calls()[0].prompt;
        EXPECT_NE(prompt.find(L"Der Datentr\u00E4ger ist voll"), std::wstring::npos) << testing::PrintToString(prompt);
        EXPECT_TRUE(prompt.ends_with(L"\r\rPhase: 1")) << testing::PrintToString(prompt);
    }
    EXPECT_EQ(GetFileAttributesW(ScanFile().c_str()), INVALID_FILE_ATTRIBUTES) << "no scan file without a page";
    EXPECT_EQ(printer_->PagesPrinted(), 0);
    Copy();
    EXPECT_EQ(TiffFile::PageCount(ScanFile()), 1);
    EXPECT_EQ(printer_->PagesPrinted(), 1);
}

TEST_F(MainFormTest, AFailedPrintIsReportedInPhaseOneAndStillCountsAsPrinted) {
    Show();
    form_.ImgAdmin1().Settings().printer.device = L"Kein solcher Drucker";
    MsgBoxScript boxes;
    boxes.Then(vbOK);
    Copy();
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_TRUE(boxes.Calls()[0].prompt.ends_with(L"\r\rOrt: Print\r\rPhase: 1")) << boxes.Calls()[0].prompt;
    EXPECT_TRUE(form_.Cycle().FirstPagePrinted());
    EXPECT_FALSE(form_.ImgEdit1().ImageDisplayed());
}

TEST_F(MainFormTest, ThePrinterChoiceTakesTheDialogsCopiesUpToNinetyNine) {
    Show();
    std::wstring fileDuringDialog;
    auto previous = ImageAdmin::SetPrintDialogResponder([&](PrintSettings& settings, HWND owner) {
        EXPECT_EQ(owner, form_.hwnd());
        fileDuringDialog = form_.ImgAdmin1().File();
        settings.copies = 150;
        return true;
    });
    Btn(kBtnPrinter).Press();
    ImageAdmin::SetPrintDialogResponder(previous);
    EXPECT_EQ(fileDuringDialog, AppPath() + L"\\Logo.tif");
    EXPECT_EQ(form_.ImgAdmin1().File(), ScanFile());
    EXPECT_EQ(form_.ImgAdmin1().Copies(), 99);
    EXPECT_EQ(Counter(), L"99");
}

TEST_F(MainFormTest, TheCounterCountsWithTheMouseAndBeepsAtItsEnds) {
    Show();
    RightOrLeftClick(vbRightButton);
    EXPECT_EQ(beeps_.Count(), 1);
    EXPECT_EQ(Counter(), L"01");
    for (int i = 0; i < 8; ++i) RightOrLeftClick(vbLeftButton);
    EXPECT_EQ(Counter(), L"09");
    RightOrLeftClick(vbLeftButton);
    EXPECT_EQ(Counter(), L"10");
    RightOrLeftClick(vbMiddleButton);
    EXPECT_EQ(Counter(), L"10");
    int copies = 99;
    form_.SetCopyCounter(copies);
    RightOrLeftClick(vbLeftButton);
    EXPECT_EQ(beeps_.Count(), 2);
    EXPECT_EQ(Counter(), L"99");
    EXPECT_EQ(form_.ImgAdmin1().Copies(), 99);
}

TEST_F(MainFormTest, TheTabsBringTheirPageToTheFront) {
    Show();
    const TabStrip tabs = form_.Ctl<TabStrip>(L"TabStrip1");
    ASSERT_EQ(tabs.Count(), 4);
    EXPECT_EQ(tabs.TabCaption(4), L"Info");
    tabs.SetSelectedTab(2);
    EXPECT_EQ(form_.CurrLayer(), kLayerOptions);
    EXPECT_TRUE(form_.Ctl<PictureBox>(L"Layer", kLayerOptions).Visible());
    EXPECT_FALSE(form_.Ctl<PictureBox>(L"Layer", kLayerCopier).Visible());
    tabs.SetSelectedTab(1);
    EXPECT_EQ(form_.CurrLayer(), kLayerCopier);
}

TEST_F(MainFormTest, TheWindowKeepsItsMinimumAndPlacesThePagesControls) {
    Show();
    const Button copy = Btn(kBtnCopy);
    form_.Move(form_.Left(), form_.Top(), 1000, 1000);
    EXPECT_NEAR(form_.Width(), 2.8f * copy.Width(), form_.TwipsPerPixelX());
    EXPECT_NEAR(form_.Height(), 2.4f * copy.Height(), form_.TwipsPerPixelY());
    const Label low = form_.Ctl<Label>(L"CounterImg");
    EXPECT_EQ(low.Visible(), low.Height() + 120 < copy.Top()) << "shown only where it fits above the button";

    form_.Move(form_.Left(), form_.Top(), 9000, 7000);
    const PictureBox layer = form_.Ctl<PictureBox>(L"Layer", kLayerCopier);
    const Label counter = form_.Ctl<Label>(L"CounterImg");
    EXPECT_TRUE(counter.Visible());
    EXPECT_NEAR(copy.Left(), layer.Width() - copy.Width() - 60, form_.TwipsPerPixelX());
    EXPECT_NEAR(copy.Top(), layer.Height() - copy.Height() - 60, form_.TwipsPerPixelY());
    EXPECT_NEAR(counter.Left(), copy.Left(), form_.TwipsPerPixelX());
    EXPECT_NEAR(counter.Width(), copy.Width(), form_.TwipsPerPixelX());
    const PictureBox frame = form_.Ctl<PictureBox>(L"ImgEdit1Frame3D");
    EXPECT_NEAR(frame.Width(), copy.Left() - 180, form_.TwipsPerPixelX());
    EXPECT_NEAR(frame.Height(), layer.Height() - 120, form_.TwipsPerPixelY());
    const Control options = form_.Ctl<Control>(L"SubLayer1");
    EXPECT_NEAR(options.Left(), (layer.Width() - options.Width()) / 2, form_.TwipsPerPixelX());
}
