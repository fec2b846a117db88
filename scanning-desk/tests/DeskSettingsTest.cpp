// The stored options, the set-up dialog rule, the rescan notice and the printer choice.
#include "scanning-desk/core/DeskSettings.h"
#include "scanning-desk/core/PrinterChoice.h"

#include <gtest/gtest.h>

namespace dubrin {
namespace {

TEST(DeskSettings, StoredOptionIndexOrTheDefault) {
    const std::pair<const wchar_t*, int> cases[] = {
        {L"0", 0},   {L"1", 1},           {L"2", 2},  {L" 2 ", 2},    {L"+2", 2},
        {L"", 1},    {L"3", 1},           {L"-1", 1}, {L"zwei", 1},   {L"1x", 1},
        {L"1.5", 1}, {L"99999999999", 1}, {L"-", 1},  {L"\u0661", 1}, {L"\u00B2", 1},
    };
    for (auto [stored, expected] : cases)
        EXPECT_EQ(OptionIndexFromSetting(stored, kDefaultFormatOpt), expected) << "stored \"" << stored << "\"";
    EXPECT_EQ(OptionIndexFromSetting(L"", 0), 0);
}

TEST(DeskSettings, ScannerSetupRule) {
    EXPECT_EQ(ShowScannerSetup(kSetupNever, false), false);
    EXPECT_EQ(ShowScannerSetup(kSetupNever, true), false);
    EXPECT_EQ(ShowScannerSetup(kSetupFirstPage, false), true);
    EXPECT_EQ(ShowScannerSetup(kSetupFirstPage, true), false);
    EXPECT_EQ(ShowScannerSetup(kSetupAlways, true), true);
    EXPECT_EQ(ShowScannerSetup(3, false), std::nullopt);
    EXPECT_EQ(ShowScannerSetup(-1, true), std::nullopt);
}

TEST(DeskSettings, RescanNoticeOnlyUntilShownOnce) {
    // "٣" and "²" are digits to the Windows runtime, but no number: the notice is still due.
    const std::pair<const wchar_t*, bool> cases[] = {{L"", true},       {L"0", true},      {L"1", false},
                                                     {L" 1", false},    {L"\u0663", true}, {L"\u00B2", true},
                                                     {L"0\u00B9", true}};
    for (auto [stored, due] : cases) EXPECT_EQ(RescanNoticeDue(stored), due) << "stored \"" << stored << "\"";
}

TEST(PrinterChoice, StoredNameThenDefaultThenFirst) {
    const std::vector<std::wstring> list{L"HP LaserJet", L"Fax", L"Microsoft Fax", L"Canon"};
    struct Case {
        const wchar_t* saved;
        const wchar_t* defaultPrinter;
        int expected;
        const char* what;
    };
    const Case cases[] = {
        {L"Canon", L"Fax", 3, "saved behind the default wins"},
        {L"HP LaserJet", L"Canon", 0, "saved before the default wins"},
        {L"Fax", L"Fax", 1, "saved and default the same"},
        {L"Entfernt", L"Microsoft Fax", 2, "saved one removed: the default"},
        {L"", L"Canon", 3, "nothing saved: the default"},
        {L"fax", L"", 0, "case differs: not recognised, no default: the first"},
        {L"canon", L"Fax", 1, "case differs: the default"},
        {L"", L"", 0, "nothing known: the first"},
        {L"Entfernt", L"Auch entfernt", 0, "neither installed: the first"},
    };
    for (const Case& c : cases) EXPECT_EQ(ChoosePrinter(list, c.saved, c.defaultPrinter), c.expected) << c.what;
    EXPECT_EQ(ChoosePrinter({}, L"x", L"y"), 0);
}

}  // namespace
}  // namespace dubrin
