// The scan-print cycle against recording imaging members: the order of the steps in each
// phase, the set-up dialog rule, the print question and the error handling per step.
#include "scanner-copier/core/Copier.h"
#include "scanner-copier/tests/RecordingDevices.h"

#include <gtest/gtest.h>

namespace skovel {
namespace {

using Calls = std::vector<std::wstring>;

struct CopierTest : testing::Test {
    RecordingDevices devices;
    Copier copier{devices, L"C:\\P\\Skovel.tif", L"C:\\P\\Logo.tif"};
};

TEST(ScannerSetupRule, ShowsWhenTheFirstBoxIsTickedAndNotOnlyTheFirstPageHasPassed) {
    struct Case {
        bool show, firstOnly, printed, expected;
    };
    const Case cases[] = {
        {true, false, false, true},  {true, false, true, true},    {true, true, false, true},
        {true, true, true, false},   {false, false, false, false}, {false, false, true, false},
        {false, true, false, false}, {false, true, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShowScannerSetup({c.show, c.firstOnly, false}, c.printed), c.expected)
            << "setup " << c.show << ", first page only " << c.firstOnly << ", printed " << c.printed;
}

TEST_F(CopierTest, PhaseZeroDeletesTheOldScanAndStartsTheScanner) {
    copier.Skovel(Copier::kStartCopy, {});
    EXPECT_EQ(devices.calls, (Calls{L"Setup:ja", L"AdminFile:C:\\P\\Skovel.tif", L"FileExists",
                                    L"Delete:C:\\P\\Skovel.tif", L"StartScan"}));
    EXPECT_TRUE(copier.Scanning());
    devices.calls.clear();
    devices.fileExists = false;
    copier.Skovel(Copier::kStartCopy, {});
    EXPECT_TRUE(devices.calls.empty()) << "a second press while the scan runs does nothing";
    copier.ScanCancelled();
    copier.Skovel(Copier::kStartCopy, {false, false, false});
    EXPECT_EQ(devices.calls, (Calls{L"Setup:nein", L"AdminFile:C:\\P\\Skovel.tif", L"FileExists", L"StartScan"}));
}

TEST_F(CopierTest, PhaseOneShowsPrintsAndClearsThePage) {
    copier.Skovel(Copier::kScanDone, {});
    EXPECT_EQ(devices.calls, (Calls{L"StopScan", L"Save:C:\\P\\Skovel.tif", L"Fit", L"Display", L"Print", L"Clear"}));
    EXPECT_TRUE(copier.FirstPagePrinted());
    EXPECT_TRUE(devices.errors.empty());
}

TEST_F(CopierTest, AnsweringNoPrintsNothingAndLeavesTheFlag) {
    devices.answerYes = false;
    copier.Skovel(Copier::kScanDone, {true, true, true});
    EXPECT_EQ(devices.calls, (Calls{L"StopScan", L"Save:C:\\P\\Skovel.tif", L"Fit", L"Display", L"Ask", L"Clear"}));
    EXPECT_FALSE(copier.FirstPagePrinted());
    // The set-up dialog still shows for the next page: nothing has been printed yet.
    devices.calls.clear();
    copier.Skovel(Copier::kStartCopy, {true, true, true});
    EXPECT_EQ(devices.calls.front(), L"Setup:ja");
}

TEST_F(CopierTest, AfterTheFirstPrintTheFirstPageOnlyBoxHidesTheSetupDialog) {
    copier.Skovel(Copier::kScanDone, {true, true, false});
    devices.calls.clear();
    copier.Skovel(Copier::kStartCopy, {true, true, false});
    EXPECT_EQ(devices.calls.front(), L"Setup:nein");
}

TEST_F(CopierTest, AFailingStepIsReportedWithItsPhaseAndTheCycleGoesOn) {
    devices.failing = {L"Save"};
    copier.Skovel(Copier::kScanDone, {});
    ASSERT_EQ(devices.errors.size(), 1u);
    EXPECT_EQ(
        devices.errors[0],
        L"Es kam zu folgendem Problem:\r\rFehler bei Save:C:\\P\\Skovel.tif (1020)\r\rOrt: Imaging.Save\r\rPhase: 1");
    EXPECT_EQ(devices.calls, (Calls{L"StopScan", L"Save:C:\\P\\Skovel.tif", L"Fit", L"Display", L"Print", L"Clear"}));
}

TEST_F(CopierTest, FailedTestsCountAsPassedAndAFailedPrintStillCounts) {
    struct Case {
        const wchar_t* failing;
        int phase;
        Calls expected;
    };
    const Case cases[] = {
        {L"FileExists",
         0,
         {L"Setup:ja", L"AdminFile:C:\\P\\Skovel.tif", L"FileExists", L"Delete:C:\\P\\Skovel.tif", L"StartScan"}},
        {L"Delete",
         0,
         {L"Setup:ja", L"AdminFile:C:\\P\\Skovel.tif", L"FileExists", L"Delete:C:\\P\\Skovel.tif", L"StartScan"}},
        {L"Ask", 1, {L"StopScan", L"Save:C:\\P\\Skovel.tif", L"Fit", L"Display", L"Ask", L"Print", L"Clear"}},
        {L"Print", 1, {L"StopScan", L"Save:C:\\P\\Skovel.tif", L"Fit", L"Display", L"Ask", L"Print", L"Clear"}},
    };
    for (const Case& c : cases) {
        RecordingDevices devices;
        devices.failing = {c.failing};
        devices.answerYes = std::wstring(c.failing) != L"Ask";  // a failed question would have said No
        Copier copier(devices, L"C:\\P\\Skovel.tif", L"C:\\P\\Logo.tif");
        copier.Skovel(c.phase, {true, false, true});
        EXPECT_EQ(devices.calls, c.expected) << c.failing;
        ASSERT_EQ(devices.errors.size(), 1u) << c.failing;
        EXPECT_TRUE(devices.errors[0].ends_with(L"Phase: " + std::to_wstring(c.phase))) << c.failing;
        if (c.phase == 1) {
            EXPECT_TRUE(copier.FirstPagePrinted()) << c.failing;
        }
    }
}

TEST_F(CopierTest, AFailedScanStartLeavesTheCopierReady) {
    devices.failing = {L"StartScan"};
    copier.Skovel(Copier::kStartCopy, {});
    EXPECT_FALSE(copier.Scanning());
    ASSERT_EQ(devices.errors.size(), 1u);
    EXPECT_TRUE(devices.errors[0].ends_with(L"Phase: 0"));
}

TEST_F(CopierTest, AScanThatFailsLaterIsReportedAndEndsTheWait) {
    copier.Skovel(Copier::kStartCopy, {});
    copier.ScanFailed({L"Die Bild\u00FCbertragung ist fehlgeschlagen.", 1002, L"ImageScanner"});
    EXPECT_FALSE(copier.Scanning());
    ASSERT_EQ(devices.errors.size(), 1u);
    EXPECT_EQ(devices.errors[0],
              L"Es kam zu folgendem Problem:\r\rDie Bild\u00FCbertragung ist fehlgeschlagen. (1002)"
              L"\r\rOrt: ImageScanner\r\rPhase: 1");
}

TEST_F(CopierTest, PhaseTwoShowsTheDialogWithTheLogoAndTakesItsCopies) {
    devices.copies = 150;  // as chosen in the dialog
    copier.Skovel(Copier::kChoosePrinter, {});
    EXPECT_EQ(devices.calls,
              (Calls{L"AdminFile:C:\\P\\Logo.tif", L"PrintDialog", L"AdminFile:C:\\P\\Skovel.tif", L"Copies:99"}));
    EXPECT_EQ(devices.copies, 99);
    EXPECT_EQ(devices.counter, L"99");
}

TEST_F(CopierTest, OtherPhasesDoNothing) {
    for (int phase : {-1, 3, 32767}) copier.Skovel(phase, {});
    EXPECT_TRUE(devices.calls.empty());
}

TEST_F(CopierTest, CounterClicksCountWithinOneToNinetyNineAndBeepAtTheEnds) {
    struct Case {
        int copies, button, after, beeps;
        const wchar_t* shown;
    };
    const Case cases[] = {
        {1, 1, 2, 0, L"02"}, {9, 1, 10, 0, L"10"}, {98, 1, 99, 0, L"99"}, {99, 1, 99, 1, L""},
        {2, 2, 1, 0, L"01"}, {1, 2, 1, 1, L""},    {50, 4, 50, 0, L""},   {150, 1, 150, 1, L""},
    };
    for (const Case& c : cases) {
        RecordingDevices devices;
        devices.copies = c.copies;
        Copier copier(devices, L"a", L"b");
        copier.CounterMouseDown(c.button);
        EXPECT_EQ(devices.copies, c.after) << c.copies << " button " << c.button;
        EXPECT_EQ(devices.beeps, c.beeps) << c.copies << " button " << c.button;
        EXPECT_EQ(devices.counter, c.shown) << c.copies << " button " << c.button;
    }
}

TEST_F(CopierTest, SetCopyCounterKeepsTheCountWithinOneToNinetyNine) {
    for (auto [set, kept, shown] :
         {std::tuple{1, 1, L"01"}, {7, 7, L"07"}, {99, 99, L"99"}, {150, 99, L"99"}, {0, 1, L"01"}, {-3, 1, L"01"}}) {
        int n = set;
        copier.SetCopyCounter(n);
        EXPECT_EQ(n, kept) << set;
        EXPECT_EQ(devices.copies, kept) << set;
        EXPECT_EQ(devices.counter, shown) << set;
    }
}

TEST(FileBesideProgram, AddsTheBackslashEvenAfterADriveRoot) {
    EXPECT_EQ(FileBesideProgram(L"C:\\Programme\\Skovel", L"Skovel.tif"), L"C:\\Programme\\Skovel\\Skovel.tif");
    EXPECT_EQ(FileBesideProgram(L"C:\\", L"Logo.tif"), L"C:\\\\Logo.tif");
}

}  // namespace
}  // namespace skovel
