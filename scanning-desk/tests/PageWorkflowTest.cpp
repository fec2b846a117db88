// The page workflow's decisions against a recording window: which page shows, what is asked,
// which message a failing step gives and what shows next, for both builds.
#include "scanning-desk/core/DeskSettings.h"
#include "scanning-desk/core/PageWorkflow.h"
#include "scanning-desk/core/Texts.h"
#include "scanning-desk/core/Zoom.h"
#include "scanning-desk/tests/RecordingPageHost.h"

#include <gtest/gtest.h>

#include <functional>

namespace dubrin {
namespace {

using fakes::RecordingPageHost;
using namespace platform;

const std::wstring kWork = L"C:\\Dubrin\\tmp.tif";
const std::wstring kBroken = L"Der Datentr\u00E4ger ist voll.";

std::wstring Report(const wchar_t* what) { return what + std::wstring(L"\r\r") + kBroken; }

struct Desk {
    explicit Desk(const DeskBuild& build = kDubrin98, int pages = 0) : workflow(build, host, kWork) {
        host.pages = host.thumbnails = pages;
        host.page = pages > 0 ? 1 : 0;
        host.imageDisplayed = pages > 0;
    }
    // The scanner appends a page and reports it.
    void ScanArrives() {
        ++host.pages;
        host.page = host.pages;
        workflow.ScanDone();
    }
    RecordingPageHost host;
    PageWorkflow workflow;
};

// Each failing imaging step gives its own message with the platform's description; what
// follows the failure is still shown as the work file holds it.
TEST(PageWorkflow, EachFailingStepGivesItsMessageAndTheWindowShowsThePagesAfter) {
    struct Case {
        const char* what;
        const wchar_t* failingStep;
        const wchar_t* message;
        std::function<void(Desk&)> run;
        std::function<void(const RecordingPageHost&)> after;
    };
    const Case cases[] = {
        {"the scan cannot start", L"StartScan", kScanFailed, [](Desk& d) { d.workflow.Scan(kSetupAlways); },
         [](const RecordingPageHost& h) { EXPECT_EQ(h.pageMode, ScanMode::Append); }},
        {"the rescan cannot start", L"StartScan", kScanFailed,
         [](Desk& d) {
             d.host.settings[kKeyUnableToRescan] = L"1";
             d.workflow.Rescan(kSetupAlways);
         },
         [](const RecordingPageHost& h) {
             EXPECT_EQ(h.calls, (std::vector<std::wstring>{L"Replace", L"StartScan", L"Append", L"MsgBox"}));
         }},
        {"the scan fails on the way", nullptr, kScanFailed, [](Desk& d) { d.workflow.ScanFailed(kBroken); },
         [](const RecordingPageHost& h) {
             EXPECT_EQ(h.pageMode, ScanMode::Append);
             EXPECT_EQ(h.loadedFrom, kWork) << "the thumbnails are read anew";
             EXPECT_EQ(h.countLabel, L"2 Seiten");
             EXPECT_EQ(h.controlsEnabled, true);
         }},
        {"the scanned page cannot be saved", L"SaveAs C:\\Dubrin\\tmp.tif", kScanFailed,
         [](Desk& d) { d.ScanArrives(); },
         [](const RecordingPageHost& h) {
             EXPECT_EQ(h.zoomLabel, L"Zoom (33%):") << "the page is still fitted";
             EXPECT_EQ(h.countLabel, L"3 Seiten");
             EXPECT_EQ(h.pageMode, ScanMode::Append);
         }},
        {"the thumbnails cannot be read", L"LoadThumbnails", kScanFailed, [](Desk& d) { d.ScanArrives(); },
         [](const RecordingPageHost& h) {
             EXPECT_EQ(h.countLabel, L"2 Seiten") << "the thumbnails there were";
             EXPECT_EQ(h.frameTitle, L"Aktuelle Seite: 3");
         }},
        {"the page cannot be shown", L"Display", kZoomFailed,
         [](Desk& d) {
             float zoom = kFullSizeZoom;
             d.workflow.DoZoom(zoom, false);
         },
         [](const RecordingPageHost& h) {
             EXPECT_FALSE(h.Called(L"SetZoom"));
             EXPECT_EQ(h.zoomLabel, std::nullopt);
             EXPECT_EQ(h.sliderValue, std::nullopt);
         }},
        {"the page cannot be fitted", L"FitToWindow", kZoomFailed,
         [](Desk& d) {
             float zoom = kFitZoom;
             d.workflow.DoZoom(zoom, false);
             EXPECT_EQ(zoom, kFitZoom);
         },
         [](const RecordingPageHost& h) { EXPECT_EQ(h.zoomLabel, std::nullopt); }},
        {"the thumbnail's page cannot be selected", L"SelectOnly 2", kZoomFailed,
         [](Desk& d) { d.workflow.ThumbnailClick(2); },
         [](const RecordingPageHost& h) {
             EXPECT_FALSE(h.Called(L"SetPage 2"));
             EXPECT_EQ(h.frameTitle, L"Aktuelle Seite: 1");
         }},
        {"the thumbnail's page cannot be opened", L"SetPage 2", kZoomFailed,
         [](Desk& d) { d.workflow.ThumbnailClick(2); },
         [](const RecordingPageHost& h) {
             EXPECT_FALSE(h.Called(L"Display"));
             EXPECT_EQ(h.frameTitle, L"Aktuelle Seite: 1");
         }},
        {"the page cannot be deleted from the file", L"DeletePageFromFile 1", kDeleteFailed,
         [](Desk& d) { d.workflow.DeletePage(); },
         [](const RecordingPageHost& h) {
             EXPECT_FALSE(h.Called(L"RemoveThumbnail 1"));
             EXPECT_EQ(h.loadedFrom, kWork) << "the thumbnails are read anew";
             EXPECT_EQ(h.countLabel, L"2 Seiten");
             EXPECT_TRUE(h.Called(L"SetPage 1"));
             EXPECT_EQ(h.viewVisible, true);
         }},
        {"the thumbnail cannot be removed", L"RemoveThumbnail 1", kDeleteFailed,
         [](Desk& d) { d.workflow.DeletePage(); },
         [](const RecordingPageHost& h) {
             EXPECT_EQ(h.loadedFrom, kWork) << "the thumbnails are read anew";
             EXPECT_EQ(h.countLabel, L"1 Seite");
         }},
        {"the first page cannot be opened after a deletion", L"SetPage 1", kZoomFailed,
         [](Desk& d) { d.workflow.DeletePage(); },
         [](const RecordingPageHost& h) {
             EXPECT_EQ(h.loadedFrom, std::nullopt) << "the thumbnail went with its page";
             EXPECT_EQ(h.countLabel, L"1 Seite");
         }},
        {"the fax fails", L"Print", kFaxFailed,
         [](Desk& d) {
             d.host.chosen = L"Fax";
             d.host.installed = {{L"Fax", L"winspool", L"FAX:"}};
             d.workflow.Fax(0);
         },
         [](const RecordingPageHost& h) { EXPECT_TRUE(h.printed.empty()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Desk desk(kDubrin98, 2);
        if (c.failingStep) desk.host.failing[c.failingStep] = kBroken;
        c.run(desk);
        ASSERT_EQ(desk.host.boxes.size(), 1u);
        EXPECT_EQ(desk.host.boxes[0].text, Report(c.message));
        EXPECT_EQ(desk.host.boxes[0].buttons, vbCritical | vbOKOnly);
        EXPECT_EQ(desk.host.boxes[0].title, kDubrin98.title);
        c.after(desk.host);
    }
}

// What makes a deletion or a scan fail, another program holding the file say, makes reading it anew
// fail too: the one box names the cause, and the refresh after it reports nothing more.
TEST(PageWorkflow, AfterAFailureTheRefreshReportsNothingMore) {
    struct Case {
        const char* what;
        std::vector<std::wstring> failingSteps;
        const wchar_t* message;
        std::function<void(Desk&)> run;
    };
    const Case cases[] = {
        {"a deletion",
         {L"DeletePageFromFile 1", L"LoadThumbnails", L"Display"},
         kDeleteFailed,
         [](Desk& d) { d.workflow.DeletePage(); }},
        {"a deletion, the first page not found",
         {L"DeletePageFromFile 1", L"SetPage 1"},
         kDeleteFailed,
         [](Desk& d) { d.workflow.DeletePage(); }},
        {"a scan", {L"LoadThumbnails"}, kScanFailed, [](Desk& d) { d.workflow.ScanFailed(kBroken); }},
        {"a scanned page not saved",
         {L"SaveAs C:\\Dubrin\\tmp.tif", L"LoadThumbnails"},
         kScanFailed,
         [](Desk& d) { d.ScanArrives(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Desk desk(kDubrin98, 2);
        for (const std::wstring& step : c.failingSteps) desk.host.failing[step] = kBroken;
        c.run(desk);
        ASSERT_EQ(desk.host.boxes.size(), 1u) << testing::PrintToString(desk.host.calls);
        EXPECT_EQ(desk.host.boxes[0].text, Report(c.message));
        EXPECT_TRUE(desk.host.Called(L"LoadThumbnails")) << "the thumbnails are read anew";
        EXPECT_EQ(desk.host.countLabel, L"2 Seiten");
        EXPECT_EQ(desk.host.viewVisible, true);
    }
}

TEST(PageWorkflow, AScanFittedShowsTheNewPageWhereEachBuildCountsIt) {
    struct Case {
        const DeskBuild* build;
        int thumbnailsInFile;
        const wchar_t* count;
        std::optional<bool> controls;
        const wchar_t* zoomLabel;
        const wchar_t* saved;
    };
    const Case cases[] = {
        {&kDubrin98, 3, L"3 Seiten", true, L"Zoom (33%):", L"SaveAs C:\\Dubrin\\tmp.tif"},
        // The Windows 95 build counts the view's pages, saves nothing and enables nothing.
        {&kDubrin95, 1, L"3 Seiten", std::nullopt, L"Zoom (33,3333%):", nullptr},
        {&kDubrin98, 1, L"1 Seite", true, L"Zoom (33%):", L"SaveAs C:\\Dubrin\\tmp.tif"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.build->title);
        Desk desk(*c.build, 2);
        desk.host.thumbnailsInFile = c.thumbnailsInFile;
        desk.host.pageMode = ScanMode::Replace;
        desk.ScanArrives();
        EXPECT_EQ(desk.host.calls.front(), L"StopScan");
        EXPECT_EQ(desk.host.Called(L"SaveAs C:\\Dubrin\\tmp.tif"), c.saved != nullptr);
        EXPECT_EQ(desk.host.zoomLabel, c.zoomLabel);
        EXPECT_EQ(desk.host.sliderValue, 33);
        EXPECT_EQ(desk.host.countLabel, c.count);
        EXPECT_EQ(desk.host.frameTitle, L"Aktuelle Seite: 3");
        EXPECT_TRUE(desk.host.Called(L"ScrollIntoView 3")) << "the new page's thumbnail comes into sight";
        EXPECT_EQ(desk.host.pageMode, ScanMode::Append);
        EXPECT_EQ(desk.host.controlsEnabled, c.controls);
        EXPECT_TRUE(desk.host.boxes.empty());
    }
}

TEST(PageWorkflow, TheThumbnailsComeFromTheViewsFileElseTheWorkFile) {
    for (const wchar_t* viewFile : {L"", L"D:\\Seiten.tif"}) {
        Desk desk(kDubrin98, 1);
        desk.host.viewFile = viewFile;
        desk.workflow.ScanFailed(kBroken);
        EXPECT_EQ(desk.host.loadedFrom, *viewFile ? viewFile : kWork);
    }
}

TEST(PageWorkflow, AScanThatEndsWithoutAPageOnlyEndsTheReplaceMode) {
    Desk desk(kDubrin98, 2);
    desk.workflow.ScanEndedWithoutPage();
    EXPECT_EQ(desk.host.calls, std::vector<std::wstring>{L"Append"});
}

TEST(PageWorkflow, TheScannerSetupFollowsTheOptionAndThePageShown) {
    struct Case {
        int setupOpt;
        bool pageShown;
        std::optional<bool> setup;
    };
    const Case cases[] = {{kSetupNever, false, false},
                          {kSetupFirstPage, false, true},
                          {kSetupFirstPage, true, false},
                          {kSetupAlways, true, true},
                          {3, false, std::nullopt}};
    for (const Case& c : cases) {
        Desk desk;
        desk.host.imageDisplayed = c.pageShown;
        desk.workflow.Scan(c.setupOpt);
        EXPECT_EQ(desk.host.showSetup, c.setup) << "option " << c.setupOpt << ", page shown " << c.pageShown;
        EXPECT_EQ(desk.host.calls, std::vector<std::wstring>{L"StartScan"});
    }
}

TEST(PageWorkflow, ARescanReplacesTheCurrentPageAfterItsNoticeOnce) {
    Desk desk(kDubrin98, 3);
    desk.workflow.Rescan(kSetupFirstPage);
    ASSERT_EQ(desk.host.boxes.size(), 1u);
    EXPECT_EQ(desk.host.boxes[0].text, kRescanNotice);
    EXPECT_EQ(desk.host.boxes[0].buttons, vbInformation | vbOKOnly);
    EXPECT_EQ(desk.host.boxes[0].title, L"Dubrin 1.2 f\u00FCr Windows 98 / Seite erneut einscannen");
    EXPECT_EQ(desk.host.settings[kKeyUnableToRescan], L"1");
    EXPECT_EQ(desk.host.calls, (std::vector<std::wstring>{L"MsgBox", L"Replace", L"StartScan"}));
    EXPECT_EQ(desk.host.showSetup, false) << "a page is shown";

    desk.host.calls.clear();
    desk.workflow.Rescan(kSetupFirstPage);
    EXPECT_EQ(desk.host.boxes.size(), 1u) << "the notice shows once";
    EXPECT_EQ(desk.host.calls, (std::vector<std::wstring>{L"Replace", L"StartScan"}));
}

TEST(PageWorkflow, DeletingAPageShowsTheFirstAndTheLastDeletionHidesThePageControls) {
    struct Case {
        int pages, page;
        const wchar_t* count;
        const wchar_t* frame;
        bool pagesLeft;
    };
    const Case cases[] = {{3, 2, L"2 Seiten", L"Aktuelle Seite: 1", true}, {1, 1, L"", nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pages);
        Desk desk(kDubrin98, c.pages);
        desk.host.page = c.page;
        desk.workflow.DeletePage();
        const std::wstring deleted = std::to_wstring(c.page);
        EXPECT_TRUE(desk.host.Called(L"DeletePageFromFile " + deleted));
        EXPECT_TRUE(desk.host.Called(L"RemoveThumbnail " + deleted));
        EXPECT_EQ(desk.host.loadedFrom, std::nullopt) << "the thumbnails stay";
        EXPECT_TRUE(desk.host.Called(L"ClearDisplay"));
        EXPECT_EQ(desk.host.Called(L"SetPage 1"), c.pagesLeft);
        EXPECT_EQ(desk.host.page, c.pagesLeft ? 1 : c.page);
        EXPECT_EQ(desk.host.countLabel, c.count);
        EXPECT_EQ(desk.host.controlsEnabled, c.pagesLeft);
        EXPECT_EQ(desk.host.viewVisible, c.pagesLeft);
        EXPECT_TRUE(desk.host.boxes.empty());
        if (c.pagesLeft) {
            EXPECT_EQ(desk.host.frameTitle, c.frame);
        }
    }
}

TEST(PageWorkflow, AThumbnailClickShowsItsPageAndSelectsItOnlyInTheWindows98Build) {
    for (const DeskBuild* build : {&kDubrin98, &kDubrin95}) {
        SCOPED_TRACE(build->title);
        Desk desk(*build, 3);
        desk.workflow.ThumbnailClick(0);
        EXPECT_TRUE(desk.host.calls.empty()) << "no thumbnail was hit";
        EXPECT_EQ(desk.host.frameTitle, std::nullopt);
        desk.workflow.ThumbnailClick(3);
        EXPECT_EQ(desk.host.Called(L"SelectOnly 3"), build == &kDubrin98);
        EXPECT_TRUE(desk.host.Called(L"Display"));
        EXPECT_EQ(desk.host.page, 3);
        EXPECT_EQ(desk.host.frameTitle, L"Aktuelle Seite: 3");
    }
}

TEST(PageWorkflow, ThePageMenuOpensOnTheRightButtonInTheWindows98BuildOnly) {
    const std::tuple<const DeskBuild*, bool, bool> cases[] = {
        {&kDubrin98, true, true}, {&kDubrin98, false, false}, {&kDubrin95, true, false}};
    for (auto [build, right, menu] : cases) {
        Desk desk(*build, 1);
        desk.workflow.ThumbnailMouseDown(right);
        EXPECT_EQ(desk.host.Called(L"ShowPageMenu"), menu) << build->title << (right ? " right" : " left");
    }
}

TEST(PageWorkflow, TheZoomSetsSliderAndLabelUnlessTheSliderMovedItself) {
    struct Case {
        float zoom;
        bool sliderFlag;
        float shown;
        std::optional<int> slider;
        const wchar_t* label;
    };
    const Case cases[] = {
        {kFitZoom, false, 33.3333f, 33, L"Zoom (33%):"},
        {kFullSizeZoom, false, 100, 100, L"Zoom (100%):"},
        {250, true, 250, std::nullopt, L"Zoom (250%):"},
        {1000, false, 1000, kZoomSliderMax, L"Zoom (1000%):"},
    };
    for (const Case& c : cases) {
        Desk desk(kDubrin98, 1);
        float zoom = c.zoom;
        desk.workflow.DoZoom(zoom, c.sliderFlag);
        EXPECT_FLOAT_EQ(zoom, c.shown);
        EXPECT_FLOAT_EQ(desk.host.zoom, c.shown);
        EXPECT_EQ(desk.host.sliderValue, c.slider) << c.zoom;
        EXPECT_EQ(desk.host.zoomLabel, c.label);
        EXPECT_EQ(desk.host.calls.back(), L"Display") << "shown again at its zoom";
    }
}

TEST(PageWorkflow, TheFaxGoesToTheBuildsPrinterOrSaysWhyNot) {
    const FaxPrinter chosenFax{L"Zweitfax", L"winspool", L"NE01:"};
    const FaxPrinter microsoftFax{L"Microsoft Fax", L"winspool", L"FAX:"};
    struct Case {
        const char* what;
        const DeskBuild* build;
        int pages;
        std::optional<std::wstring> chosen;
        std::vector<FaxPrinter> installed;
        const wchar_t* message;  // nothing: printed
        int buttons;
        FaxPrinter target;
    };
    const Case cases[] = {
        {"the chosen printer", &kDubrin98, 2, L"Zweitfax", {microsoftFax, chosenFax}, nullptr, {}, chosenFax},
        {"no pages are no reason to the 98 build", &kDubrin98, 0, L"Zweitfax", {chosenFax}, nullptr, {}, chosenFax},
        {"the chosen printer was removed",
         &kDubrin98,
         2,
         L"Zweitfax",
         {microsoftFax},
         kChosenPrinterMissing,
         vbCritical | vbOKOnly,
         {}},
        {"nothing chosen", &kDubrin98, 2, std::nullopt, {chosenFax}, kChosenPrinterMissing, vbCritical | vbOKOnly, {}},
        {"the fixed printer by name alone",
         &kDubrin95,
         2,
         std::nullopt,
         {microsoftFax},
         nullptr,
         {},
         {L"Microsoft Fax", L"", L""}},
        {"no pages", &kDubrin95, 0, std::nullopt, {}, kNoPagesToFax, vbExclamation | vbOKOnly, {}},
        {"no Microsoft Fax", &kDubrin95, 2, std::nullopt, {chosenFax}, kFaxPrinterMissing, vbCritical | vbOKOnly, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Desk desk(*c.build, c.pages);
        desk.host.chosen = c.chosen;
        desk.host.installed = c.installed;
        desk.workflow.Fax(2);
        if (c.message) {
            ASSERT_EQ(desk.host.boxes.size(), 1u);
            EXPECT_EQ(desk.host.boxes[0].text, c.message);
            EXPECT_EQ(desk.host.boxes[0].buttons, c.buttons);
            EXPECT_EQ(desk.host.boxes[0].title, c.build->title);
            EXPECT_TRUE(desk.host.printed.empty());
        } else {
            EXPECT_TRUE(desk.host.boxes.empty());
            ASSERT_EQ(desk.host.printed.size(), 1u);
            EXPECT_EQ(desk.host.printed[0].first.device, c.target.device);
            EXPECT_EQ(desk.host.printed[0].first.driver, c.target.driver);
            EXPECT_EQ(desk.host.printed[0].first.port, c.target.port);
            EXPECT_EQ(desk.host.printed[0].second, 2) << "the format option";
        }
    }
}

TEST(PageWorkflow, ThePageControlsFollowTheThumbnails) {
    for (int thumbnails : {0, 1, 4}) {
        Desk desk(kDubrin98, thumbnails);
        desk.workflow.ChkConditions();
        EXPECT_EQ(desk.host.controlsEnabled, thumbnails > 0);
        EXPECT_EQ(desk.host.viewVisible, thumbnails > 0);
    }
}

}  // namespace
}  // namespace dubrin
