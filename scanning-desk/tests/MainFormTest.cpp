// Form1 of both builds in-process under Wine: pages scanned through our test scanner behind the
// platform's source manager into the work file, rescanned and deleted, the labels, the zoom,
// the stored options and printer choice, and faxes to PostScript printers that write files.
#include "platform/forms/Runtime.h"
#include "platform/imaging/Printers.h"
#include "platform/imaging/TiffFile.h"
#include "platform/system/Settings.h"
#include "platform/testing/FilePrinter.h"
#include "platform/testing/FullDisk.h"
#include "platform/testing/ImagingTestPages.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestScanner.h"
#include "platform/testing/TestSupport.h"
#include "scanning-desk/core/DeskSettings.h"
#include "scanning-desk/core/PageLabels.h"
#include "scanning-desk/core/Texts.h"
#include "scanning-desk/core/Zoom.h"
#include "scanning-desk/shell/MainForm.h"
#include "scanning-desk/shell/MainFormLayout.h"
#include "toolbox/core/Paths.h"
#include "toolbox/shell/Win32FileSystem.h"

#include <gtest/gtest.h>

#include <memory>

using namespace platform;
using namespace platform::testkit;
using namespace dubrin;

namespace {

const std::wstring kSection98 = kDubrin98.title;

bool FileThere(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

class MainFormTest : public testing::Test {
protected:
    static void SetUpTestSuite() { InstallTestScanner(); }

    explicit MainFormTest(const DeskBuild& build = kDubrin98) : form_(build) {
        DeleteSetting(kSection98);
        DeleteSetting(kDubrin95.title);
        // Pages told apart by their width.
        for (int width : {300, 400, 500, 600, 700}) {
            pages_.push_back(folder_.Path() + L"seite" + std::to_wstring(width) + L".tif");
            TiffFile::WriteSinglePage(pages_.back(), MarkedPage(width, 420));
        }
        SetScannerPages(pages_);
        SetScannerMode(L"");
        previousSeparator_ = MainForm::SetDecimalSeparatorSource([] { return std::wstring(L","); });
    }
    ~MainFormTest() override {
        if (form_.Loaded()) form_.Unload();
        MainForm::SetDecimalSeparatorSource(previousSeparator_);
        DeleteSetting(kSection98);
    }
    void Show() {
        ASSERT_TRUE(printer_.Installed());
        ASSERT_TRUE(printer_.MakeDefault());
        form_.Show();
        ASSERT_TRUE(form_.Loaded());
    }
    Button Btn(int index) { return form_.Ctl<Button>(L"Btn", index); }
    std::wstring CountLbl() { return form_.Ctl<Label>(L"CountLbl").Text(); }
    std::wstring FrameTitle() { return form_.Ctl<Frame>(L"CurrPageFrame").Text(); }
    std::wstring ZoomLbl() { return form_.Ctl<Label>(L"ZoomLbl").Text(); }
    int PagesInFile() { return TiffFile::PageCount(form_.WorkFile()); }
    int WidthOfPage(int page) { return TiffFile::ReadPage(form_.WorkFile(), page).width; }
    // Presses the button (or runs the action) and waits until the scan has ended.
    void ScanWith(const std::function<void()>& start) {
        start();
        ASSERT_TRUE(PumpUntil([&] { return !form_.ImgScan1().Scanning(); })) << "the scan never ended";
    }
    void ScanPage() {
        ScanWith([&] { Btn(0).Press(); });
    }
    void ChooseFromPageMenu(int entry) {
        PopupScript popup;
        popup.Then(L"pum", entry);
        form_.ImgThumbnail1().MouseDown(vbRightButton, 0, 10, 10, 1);
        EXPECT_EQ(popup.Opened(), std::vector<std::wstring>{L"PumMain/pum"});
    }

    // The changes of the pages, each with the message its failure gives.
    struct PageChange {
        const char* what;
        const wchar_t* failure;
        std::function<void()> run;
    };
    std::vector<PageChange> PageChanges() {
        return {
            {"Seite l\xC3\xB6schen", kDeleteFailed, [this] { ChooseFromPageMenu(1); }},
            {"Erneut scannen", kScanFailed, [this] { ScanWith([this] { ChooseFromPageMenu(0); }); }},
            {"Scannen", kScanFailed, [this] { ScanPage(); }},
        };
    }

    TempFolder folder_;
    std::vector<std::wstring> pages_;
    FilePrinter printer_{L"Dubrin Testfax", folder_.Path() + L"fax.ps"};
    MainForm form_;
    MainForm::DecimalSeparatorSource previousSeparator_;
};

class MainForm95Test : public MainFormTest {
protected:
    MainForm95Test() : MainFormTest(kDubrin95) {}
};

}  // namespace

TEST_F(MainFormTest, ScansAppendARescanReplacesTheCurrentPageWithItsNoticeOnce) {
    Show();
    for (int i = 0; i < 3; ++i) ScanPage();
    ASSERT_EQ(PagesInFile(), 3);
    EXPECT_EQ(form_.ImgThumbnail1().Count(), 3);
    EXPECT_EQ(WidthOfPage(3), 500);

    form_.ImgThumbnail1().Click(2);
    EXPECT_EQ(form_.ImgEdit1().Page(), 2);
    EXPECT_TRUE(form_.ImgThumbnail1().Selected(2));
    EXPECT_EQ(FrameTitle(), L"Aktuelle Seite: 2");
    SetScannerPages({pages_[3]});
    {
        MsgBoxScript boxes;
        boxes.Then(vbOK);
        ScanWith([&] { ChooseFromPageMenu(0); });
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].prompt, kRescanNotice);
        EXPECT_EQ(boxes.Calls()[0].title, L"Dubrin 1.2 f\u00FCr Windows 98 / Seite erneut einscannen");
        EXPECT_EQ(boxes.Calls()[0].style, vbInformation | vbOKOnly);
    }
    EXPECT_EQ(GetSetting(kSection98, kKeyUnableToRescan), L"1");
    ASSERT_EQ(PagesInFile(), 3);
    EXPECT_EQ(WidthOfPage(2), 600);
    EXPECT_EQ(WidthOfPage(1), 300);
    EXPECT_EQ(WidthOfPage(3), 500);
    EXPECT_EQ(form_.ImgScan1().PageMode(), ScanPageMode::Append);

    // The second rescan shows no notice (an unscripted box fails the test).
    form_.ImgThumbnail1().Click(1);
    SetScannerPages({pages_[4]});
    ScanWith([&] { ChooseFromPageMenu(0); });
    EXPECT_EQ(WidthOfPage(1), 700);
    ASSERT_EQ(PagesInFile(), 3);

    SetScannerPages({pages_[0]});
    ScanPage();
    ASSERT_EQ(PagesInFile(), 4);
    EXPECT_EQ(WidthOfPage(4), 300);
    EXPECT_EQ(WidthOfPage(1), 700);
    EXPECT_EQ(CountLbl(), L"4 Seiten");
}

TEST_F(MainFormTest, DeletingPagesShowsTheFirstAndTheLastDeletionDisablesThePageControls) {
    Show();
    for (int i = 0; i < 3; ++i) ScanPage();
    form_.ImgThumbnail1().Click(2);
    ChooseFromPageMenu(1);
    ASSERT_EQ(PagesInFile(), 2);
    EXPECT_EQ(WidthOfPage(1), 300);
    EXPECT_EQ(WidthOfPage(2), 500);
    EXPECT_EQ(form_.ImgThumbnail1().Count(), 2);
    EXPECT_EQ(form_.ImgEdit1().Page(), 1);
    EXPECT_TRUE(form_.ImgEdit1().Visible());
    EXPECT_TRUE(form_.ImgEdit1().ImageDisplayed());
    EXPECT_EQ(CountLbl(), L"2 Seiten");
    EXPECT_EQ(FrameTitle(), L"Aktuelle Seite: 1");
    EXPECT_LT(form_.ImgThumbnail1().Picture(2).height, form_.ImgThumbnail1().Picture(1).height)
        << "the second thumbnail shows the wide page that is now second";

    ChooseFromPageMenu(1);
    ChooseFromPageMenu(1);
    EXPECT_EQ(PagesInFile(), 0);
    EXPECT_FALSE(FileThere(form_.WorkFile()));
    EXPECT_FALSE(form_.ImgEdit1().Visible());
    for (int index : {2, 4, 5}) EXPECT_FALSE(Btn(index).Enabled()) << "button " << index;
    EXPECT_TRUE(Btn(0).Enabled());
    EXPECT_FALSE(form_.Ctl<Slider>(L"ZoomSlider").Enabled());
    EXPECT_FALSE(form_.ImgThumbnail1().Enabled());
    EXPECT_EQ(CountLbl(), L"");

    // The next scan needs the set-up dialog again (no page is shown) and starts a new file.
    ScanPage();
    EXPECT_TRUE(ScannerSetupShown());
    EXPECT_EQ(PagesInFile(), 1);
    EXPECT_TRUE(form_.ImgEdit1().Visible());
}

TEST_F(MainFormTest, ADeleteThatFailsIsReportedAndEverythingShowsTheFileAgain) {
    Show();
    for (int i = 0; i < 3; ++i) ScanPage();
    form_.ImgThumbnail1().Click(3);
    // The third page leaves the file behind the program's back: the thumbnails and the file have
    // parted, and deleting the page shown fails.
    TiffFile::DeletePages(form_.WorkFile(), 3, 1);
    {
        MsgBoxScript boxes;
        boxes.Then(vbOK);
        ChooseFromPageMenu(1);
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].prompt.rfind(kDeleteFailed, 0), 0u) << boxes.Calls()[0].prompt;
        EXPECT_EQ(boxes.Calls()[0].style, vbCritical | vbOKOnly);
    }
    EXPECT_TRUE(form_.Loaded());
    ASSERT_EQ(PagesInFile(), 2);
    EXPECT_EQ(form_.ImgThumbnail1().Count(), 2) << "the thumbnails are read anew from the file";
    // 400 x 420 pixels into 60 x 85: 60 x 63.
    EXPECT_EQ(form_.ImgThumbnail1().Picture(2).height, 63) << "thumbnail 2 shows the page 400 pixels wide";
    EXPECT_EQ(CountLbl(), L"2 Seiten");
    EXPECT_EQ(form_.ImgEdit1().Page(), 1);
    EXPECT_TRUE(form_.ImgEdit1().Visible());
    EXPECT_EQ(FrameTitle(), L"Aktuelle Seite: 1");

    // The next delete works on what the file holds.
    ChooseFromPageMenu(1);
    EXPECT_EQ(PagesInFile(), 1);
    EXPECT_EQ(form_.ImgThumbnail1().Count(), 1);
    EXPECT_EQ(WidthOfPage(1), 400);
}

TEST_F(MainFormTest, WithoutAPrinterTheMessageShowsAndTheWindowNeverOpens) {
    const auto previous = SetPrinterListSource([] { return std::vector<std::wstring>{}; });
    MsgBoxScript boxes;
    boxes.Then(vbOK);
    MainForm form(kDubrin98);
    form.Show();
    SetPrinterListSource(previous);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].prompt, L"Auf dem System ist kein Fax/Drucker installiert!");
    EXPECT_EQ(boxes.Calls()[0].title, kSection98);
    EXPECT_EQ(boxes.Calls()[0].style, vbCritical | vbOKOnly);
    EXPECT_FALSE(form.Loaded());
    EXPECT_EQ(GetSetting(kSection98, kKeyPrinterName, L"absent"), L"absent");
}

TEST_F(MainFormTest, CountLabelAndFrameTitleByPages) {
    Show();
    const std::pair<const wchar_t*, const wchar_t*> expected[] = {
        {L"", L"Aktuelle Seite"}, {L"1 Seite", L"Aktuelle Seite: 1"}, {L"2 Seiten", L"Aktuelle Seite: 2"}};
    for (int pages = 0; pages < 3; ++pages) {
        if (pages > 0) ScanPage();
        EXPECT_EQ(CountLbl(), expected[pages].first) << pages << " pages";
        EXPECT_EQ(FrameTitle(), expected[pages].second) << pages << " pages";
        EXPECT_EQ(Btn(2).Enabled(), pages > 0) << pages << " pages";
    }
}

TEST_F(MainFormTest, TheScannerSetupRuleFollowsTheOption) {
    Show();
    EXPECT_FALSE(form_.ImgScan1().ShowSetupBeforeScan());
    ScanPage();
    EXPECT_TRUE(ScannerSetupShown()) << "first page";
    ScanPage();
    EXPECT_FALSE(ScannerSetupShown()) << "a page is shown";
    form_.Ctl<OptionButton>(L"SetupOpt", kSetupAlways).SetValue(true);
    ScanPage();
    EXPECT_TRUE(ScannerSetupShown()) << "always";
    form_.Ctl<OptionButton>(L"SetupOpt", kSetupNever).SetValue(true);
    ScanPage();
    EXPECT_FALSE(ScannerSetupShown()) << "never";
}

TEST_F(MainFormTest, ZoomLabelAndSliderFollowTheFitTheButtonsAndTheSlider) {
    Show();
    ScanPage();
    const float fitted = form_.ImgEdit1().Zoom();
    ASSERT_LT(fitted, 100.0f);
    const Slider slider = form_.Ctl<Slider>(L"ZoomSlider");
    EXPECT_EQ(ZoomLbl(), ZoomLabel(fitted, ZoomLabelStyle::WholePercent, L","));
    EXPECT_EQ(slider.Value(), SliderValue(fitted, kZoomSliderMin, kZoomSliderMax));
    Btn(5).Press();
    EXPECT_EQ(ZoomLbl(), L"Zoom (100%):");
    EXPECT_EQ(slider.Value(), 100);
    EXPECT_FLOAT_EQ(form_.ImgEdit1().Zoom(), 100);
    slider.SetValue(250);
    form_.Fire(L"ZoomSlider", Event::Scroll);
    EXPECT_EQ(ZoomLbl(), L"Zoom (250%):");
    EXPECT_FLOAT_EQ(form_.ImgEdit1().Zoom(), 250);
    Btn(4).Press();
    EXPECT_FLOAT_EQ(form_.ImgEdit1().Zoom(), fitted);
    EXPECT_EQ(slider.Value(), SliderValue(fitted, kZoomSliderMin, kZoomSliderMax));
}

TEST_F(MainFormTest, TheSliderZoomsWhenItsKeysMoveIt) {
    Show();
    ScanPage();
    Btn(5).Press();
    const Slider slider = form_.Ctl<Slider>(L"ZoomSlider");
    SetFocus(slider.hwnd());
    platform::testkit::PressKey(VK_RIGHT);
    EXPECT_EQ(slider.Value(), 101);
    EXPECT_EQ(ZoomLbl(), L"Zoom (101%):");
    EXPECT_FLOAT_EQ(form_.ImgEdit1().Zoom(), 101);
    platform::testkit::PressKey(VK_END);
    EXPECT_EQ(ZoomLbl(), L"Zoom (" + std::to_wstring(kZoomSliderMax) + L"%):");
    EXPECT_FLOAT_EQ(form_.ImgEdit1().Zoom(), static_cast<float>(kZoomSliderMax));
}

TEST_F(MainFormTest, FirstStartSelectsTheDefaultOptionsAndStoresOnlyThePrinter) {
    Show();
    EXPECT_TRUE(form_.Ctl<OptionButton>(L"SetupOpt", kSetupFirstPage).Value());
    EXPECT_TRUE(form_.Ctl<OptionButton>(L"FormatOpt", kFormatSameSize).Value());
    EXPECT_EQ(form_.SetupOptValue(), 1);
    EXPECT_EQ(form_.FormatOptValue(), 1);
    EXPECT_EQ(form_.Caption(), L"Dubrin 1.2 f\u00FCr Windows 98");
    EXPECT_EQ(GetSetting(kSection98, kKeySetupOpt, L"absent"), L"absent");
    EXPECT_EQ(GetSetting(kSection98, kKeyFormatOpt, L"absent"), L"absent");
    EXPECT_EQ(GetSetting(kSection98, kKeyPrinterName), printer_.Name());
    EXPECT_EQ(form_.ImgThumbnail1().ThumbnailWidth(), 60);
    EXPECT_EQ(form_.ImgThumbnail1().ThumbnailHeight(), 85);
    for (int index : {2, 4, 5}) EXPECT_FALSE(Btn(index).Enabled()) << "button " << index;
    EXPECT_FALSE(form_.ImgEdit1().Visible());

    form_.Ctl<OptionButton>(L"SetupOpt", kSetupAlways).SetValue(true);
    form_.Ctl<OptionButton>(L"FormatOpt", kFormatSamePixels).SetValue(true);
    EXPECT_EQ(GetSetting(kSection98, kKeySetupOpt), L"2");
    EXPECT_EQ(GetSetting(kSection98, kKeyFormatOpt), L"0");
}

TEST_F(MainFormTest, StoredOptionsAreSelectedAndValuesWithoutAButtonGiveTheDefaults) {
    const std::tuple<const wchar_t*, const wchar_t*, int, int> cases[] = {
        {L"2", L"0", 2, 0}, {L"0", L"2", 0, 2}, {L"3", L"-1", 1, 1}, {L"immer", L"", 1, 1}};
    ASSERT_TRUE(printer_.MakeDefault());
    for (auto [setup, format, setupIndex, formatIndex] : cases) {
        SaveSetting(kSection98, kKeySetupOpt, setup);
        SaveSetting(kSection98, kKeyFormatOpt, format);
        MainForm form(kDubrin98);
        form.Show();
        EXPECT_TRUE(form.Ctl<OptionButton>(L"SetupOpt", setupIndex).Value()) << "stored " << setupIndex;
        EXPECT_TRUE(form.Ctl<OptionButton>(L"FormatOpt", formatIndex).Value());
        EXPECT_EQ(form.SetupOptValue(), setupIndex);
        EXPECT_EQ(form.FormatOptValue(), formatIndex);
        EXPECT_EQ(GetSetting(kSection98, kKeySetupOpt), setup) << "nothing is written while loading";
        form.Unload();
    }
}

TEST_F(MainFormTest, ThePrinterListSelectsTheStoredPrinterElseTheDefault) {
    FilePrinter second(L"Dubrin Zweitfax", folder_.Path() + L"zweit.ps");
    ASSERT_TRUE(second.Installed());
    struct Case {
        const wchar_t* saved;
        const FilePrinter* defaultPrinter;
        const FilePrinter* expected;
        const char* what;
    };
    const Case cases[] = {
        {L"Dubrin Zweitfax", &printer_, &second, "the stored one beside the default"},
        {L"Dubrin Testfax", &second, &printer_, "the stored one, the other the default"},
        {L"Entfernter Drucker", &second, &second, "stored one removed: the default"},
        {L"dubrin zweitfax", &printer_, &printer_, "case differs: the default"},
        {L"", &second, &second, "nothing stored: the default"},
    };
    for (const Case& c : cases) {
        DeleteSetting(kSection98);
        if (*c.saved) SaveSetting(kSection98, kKeyPrinterName, c.saved);
        ASSERT_TRUE(c.defaultPrinter->MakeDefault());
        MainForm form(kDubrin98);
        form.Show();
        EXPECT_EQ(form.Ctl<ComboBox>(L"PrnList").Text(), c.expected->Name()) << c.what;
        EXPECT_EQ(GetSetting(kSection98, kKeyPrinterName), c.expected->Name()) << c.what;
        form.Unload();
    }
}

TEST_F(MainFormTest, AFaxSendsEveryPageToTheChosenPrinterInTheChosenFormat) {
    FilePrinter second(L"Dubrin Zweitfax", folder_.Path() + L"zweit.ps");
    Show();
    for (int i = 0; i < 3; ++i) ScanPage();
    const ComboBox list = form_.Ctl<ComboBox>(L"PrnList");
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.List(i) == second.Name()) list.SetListIndex(i);
    EXPECT_EQ(GetSetting(kSection98, kKeyPrinterName), second.Name());
    form_.Ctl<OptionButton>(L"FormatOpt", kFormatSamePixels).SetValue(true);
    Btn(2).Press();
    EXPECT_EQ(second.PagesPrinted(), 3);
    EXPECT_EQ(printer_.PagesPrinted(), 0);
    const std::string samePixels = second.Output();

    second.ClearOutput();
    form_.Ctl<OptionButton>(L"FormatOpt", kFormatFitToPage).SetValue(true);
    Btn(2).Press();
    EXPECT_EQ(second.PagesPrinted(), 3);
    EXPECT_NE(second.Output(), samePixels) << "the pages are placed by the format";
    EXPECT_EQ(PagesInFile(), 3);
}

TEST_F(MainFormTest, AFailedScanOrFaxKeepsThePages) {
    Show();
    ScanPage();
    ScanPage();
    SetScannerMode(L"fail");
    {
        MsgBoxScript boxes;
        boxes.Then(vbOK);
        ScanPage();
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].style, vbCritical | vbOKOnly);
        EXPECT_EQ(boxes.Calls()[0].prompt.rfind(kScanFailed, 0), 0u);
    }
    EXPECT_EQ(PagesInFile(), 2);
    EXPECT_EQ(CountLbl(), L"2 Seiten");
    SaveSetting(kSection98, kKeyUnableToRescan, L"1");
    {
        MsgBoxScript boxes;
        boxes.Then(vbOK);
        ScanWith([&] { ChooseFromPageMenu(0); });
        EXPECT_EQ(boxes.Calls().size(), 1u);
    }
    EXPECT_EQ(form_.ImgScan1().PageMode(), ScanPageMode::Append) << "a rescan without a page ends the replace mode";
    SetScannerMode(L"cancel");
    ScanWith([&] { ChooseFromPageMenu(0); });
    EXPECT_EQ(form_.ImgScan1().PageMode(), ScanPageMode::Append);
    SetScannerMode(L"");
    ScanPage();
    EXPECT_EQ(PagesInFile(), 3) << "the next scan appends";

    // The chosen printer is removed while the program runs.
    auto gone = std::make_unique<FilePrinter>(L"Dubrin Gehfax", folder_.Path() + L"geh.ps");
    const ComboBox list = form_.Ctl<ComboBox>(L"PrnList");
    list.AddItem(gone->Name());
    list.SetListIndex(list.ListCount() - 1);
    gone.reset();
    {
        MsgBoxScript boxes;
        boxes.Then(vbOK);
        Btn(2).Press();
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].prompt, kChosenPrinterMissing);
    }
    EXPECT_EQ(PagesInFile(), 3);
    EXPECT_TRUE(form_.Loaded());
}

// The disk fills up: deleting, rescanning or appending a page is refused with the full disk
// named, the work file keeps its bytes, and count, thumbnails and view show the pages it holds.
TEST_F(MainFormTest, OnAFullDiskEveryPageChangeIsRefusedAndThePagesStay) {
    Show();
    ScanPage();
    ScanPage();
    SaveSetting(kSection98, kKeyUnableToRescan, L"1");  // no notice before the rescan
    const std::string before = toolbox::Win32FileSystem().ReadWhole(form_.WorkFile()).value_or("");
    ASSERT_FALSE(before.empty());
    for (const PageChange& step : PageChanges()) {
        SCOPED_TRACE(step.what);
        form_.ImgThumbnail1().Click(2);
        {
            MsgBoxScript boxes;
            boxes.Then(vbOK);
            {
                FullDisk disk(300);  // room for a part of the new bytes
                step.run();
            }
            ASSERT_EQ(boxes.Calls().size(), 1u);
            const std::wstring& prompt = boxes.Calls()[0].prompt;
            EXPECT_EQ(prompt.rfind(step.failure, 0), 0u) << testing::PrintToString(prompt);
            EXPECT_NE(prompt.find(L"Der Datentr\u00E4ger ist voll"), std::wstring::npos)
                << testing::PrintToString(prompt);
        }
        EXPECT_TRUE(toolbox::Win32FileSystem().ReadWhole(form_.WorkFile()) == before) << "the work file changed";
        EXPECT_EQ(form_.ImgThumbnail1().Count(), 2);
        EXPECT_EQ(form_.ImgEdit1().PageCount(), 2);
        EXPECT_LE(form_.ImgEdit1().Page(), 2);
        EXPECT_EQ(CountLbl(), L"2 Seiten");
        EXPECT_EQ(form_.ImgScan1().PageMode(), ScanPageMode::Append);
    }
    // With room again, the next page is the third.
    SetScannerPages({pages_[2]});
    ScanPage();
    ASSERT_EQ(PagesInFile(), 3);
    EXPECT_EQ(WidthOfPage(3), 500);
    EXPECT_EQ(form_.ImgThumbnail1().Count(), 3);
}

// Another program holds the work file, reading it or not: deleting, rescanning or appending a page
// gives one box that names the cause, and the pages stay as the file holds them.
TEST_F(MainFormTest, WhileAnotherProgramHoldsTheWorkFileEveryPageChangeGivesOneBoxWithTheCause) {
    Show();
    ScanPage();
    ScanPage();
    SaveSetting(kSection98, kKeyUnableToRescan, L"1");  // no notice before the rescan
    for (DWORD sharing : {DWORD{0}, DWORD{FILE_SHARE_READ}}) {
        for (const PageChange& step : PageChanges()) {
            SCOPED_TRACE(std::string(step.what) + (sharing ? ", the other reads along" : ", held alone"));
            form_.ImgThumbnail1().Click(2);
            {
                MsgBoxScript boxes;
                boxes.Then(vbOK);
                const HANDLE held =
                    CreateFileW(form_.WorkFile().c_str(), GENERIC_READ, sharing, nullptr, OPEN_EXISTING, 0, nullptr);
                ASSERT_NE(held, INVALID_HANDLE_VALUE);
                step.run();
                CloseHandle(held);
                std::wstring prompts;
                for (const auto& call : boxes.Calls()) prompts += call.prompt + L"\n";
                ASSERT_EQ(boxes.Calls().size(), 1u) << testing::PrintToString(prompts);
                const std::wstring& prompt = boxes.Calls()[0].prompt;
                EXPECT_EQ(prompt.rfind(step.failure, 0), 0u) << testing::PrintToString(prompt);
                EXPECT_NE(prompt.find(L"Die Datei wird von einem anderen Programm benutzt."), std::wstring::npos)
                    << testing::PrintToString(prompt);
            }
            EXPECT_EQ(PagesInFile(), 2);
            EXPECT_EQ(form_.ImgThumbnail1().Count(), 2);
            EXPECT_EQ(CountLbl(), L"2 Seiten");
            EXPECT_EQ(form_.ImgScan1().PageMode(), ScanPageMode::Append);
        }
    }
    // Let go, the page goes.
    ChooseFromPageMenu(1);
    EXPECT_EQ(PagesInFile(), 1);
    EXPECT_EQ(form_.ImgThumbnail1().Count(), 1);
}

TEST_F(MainFormTest, TheNewPagesThumbnailIsInSightAfterEachScan) {
    Show();
    for (int page = 1; page <= 12; ++page) TiffFile::AppendPage(form_.WorkFile(), MarkedPage(100 + page));
    ScanPage();
    ASSERT_EQ(form_.ImgThumbnail1().Count(), 13);
    EXPECT_EQ(form_.ImgEdit1().Page(), 13);
    EXPECT_TRUE(form_.ImgThumbnail1().InSight(13));
    EXPECT_FALSE(form_.ImgThumbnail1().InSight(1)) << "the strip holds fewer than 13 thumbnails";
    ScanPage();
    EXPECT_TRUE(form_.ImgThumbnail1().InSight(14));
}

TEST_F(MainFormTest, ALeftoverWorkFileIsRemovedAtStartAndTheWorkFileAtExit) {
    const std::wstring work = toolbox::AddBackslash(AppPath()) + kWorkFileName;
    TiffFile::WriteSinglePage(work, MarkedPage(200));
    Show();
    EXPECT_EQ(form_.WorkFile(), work);
    EXPECT_FALSE(FileThere(work));
    ScanPage();
    EXPECT_TRUE(FileThere(work));
    EXPECT_EQ(CountLbl(), L"1 Seite");
    Btn(1).Press();
    EXPECT_FALSE(form_.Loaded());
    EXPECT_FALSE(FileThere(work));
}

TEST_F(MainForm95Test, FixedOptionsAtEveryStartNothingStoredNothingDisabled) {
    SaveSetting(kSection98, kKeySetupOpt, L"2");
    Show();
    EXPECT_EQ(form_.Caption(), L"Dubrin f\u00FCr Windows");
    EXPECT_FALSE(form_.Has(L"PrnList"));
    EXPECT_TRUE(form_.Ctl<OptionButton>(L"SetupOpt", kSetupFirstPage).Value());
    EXPECT_TRUE(form_.Ctl<OptionButton>(L"FormatOpt", kFormatSameSize).Value());
    for (int index : {2, 4, 5}) EXPECT_TRUE(Btn(index).Enabled()) << "button " << index;
    {
        MsgBoxScript boxes;
        boxes.Then(vbOK);
        Btn(4).Press();
        ASSERT_EQ(boxes.Calls().size(), 1u) << "fitting before the first scan is reported";
        EXPECT_EQ(boxes.Calls()[0].style, vbCritical | vbOKOnly);
    }
    EXPECT_TRUE(form_.Loaded());
    form_.Ctl<OptionButton>(L"SetupOpt", kSetupNever).SetValue(true);
    form_.Ctl<OptionButton>(L"FormatOpt", kFormatFitToPage).SetValue(true);
    EXPECT_EQ(form_.SetupOptValue(), 0);
    EXPECT_EQ(form_.FormatOptValue(), 2);
    form_.Unload();
    EXPECT_EQ(GetSetting(kDubrin95.title, kKeySetupOpt, L"absent"), L"absent");

    MainForm again(kDubrin95);
    again.Show();
    EXPECT_TRUE(again.Ctl<OptionButton>(L"SetupOpt", kSetupFirstPage).Value());
    EXPECT_TRUE(again.Ctl<OptionButton>(L"FormatOpt", kFormatSameSize).Value());
    again.Unload();
}

TEST_F(MainForm95Test, PagesLabelsAndTheZoomWithTheLocalesSeparator) {
    Show();
    ScanPage();
    ScanPage();
    EXPECT_EQ(CountLbl(), L"2 Seiten");
    EXPECT_EQ(FrameTitle(), L"Aktuelle Seite: 2");
    EXPECT_EQ(form_.ImgScan1().PageMode(), ScanPageMode::Append);
    const float fitted = form_.ImgEdit1().Zoom();
    EXPECT_EQ(ZoomLbl(), ZoomLabel(fitted, ZoomLabelStyle::FullNumber, L","));
    EXPECT_NE(ZoomLbl().find(L','), std::wstring::npos) << "a fit gives a fraction";
    MainForm::SetDecimalSeparatorSource([] { return std::wstring(L"."); });
    Btn(4).Press();
    EXPECT_EQ(ZoomLbl(), ZoomLabel(fitted, ZoomLabelStyle::FullNumber, L"."));

    form_.ImgThumbnail1().Click(1);
    EXPECT_EQ(FrameTitle(), L"Aktuelle Seite: 1");
    form_.ImgThumbnail1().Click(0);
    EXPECT_EQ(FrameTitle(), L"Aktuelle Seite: 1");
    EXPECT_EQ(form_.ImgEdit1().Page(), 1);
}

TEST_F(MainForm95Test, FaxGoesToMicrosoftFaxAndIsRefusedWithoutPagesOrThatPrinter) {
    Show();
    {
        MsgBoxScript boxes;
        boxes.Then(vbOK);
        Btn(2).Press();
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].prompt, kNoPagesToFax);
    }
    ScanPage();
    ScanPage();
    {
        MsgBoxScript boxes;
        boxes.Then(vbOK);
        Btn(2).Press();
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].prompt, kFaxPrinterMissing);
    }
    FilePrinter fax(L"Microsoft Fax", folder_.Path() + L"msfax.ps");
    ASSERT_TRUE(fax.Installed());
    Btn(2).Press();
    EXPECT_EQ(fax.PagesPrinted(), 2);
    EXPECT_EQ(printer_.PagesPrinted(), 0);
}
