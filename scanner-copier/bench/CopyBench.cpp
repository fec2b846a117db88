// Skovel's benchmark: one copy of a 300 dpi A4 bilevel page from the test scanner, timed from
// the scan-done event to the page shown in the view and to its print job written.
//   scanner-copier/bench/run.sh [copies]
#include "platform/forms/MsgBox.h"
#include "platform/forms/Runtime.h"
#include "platform/imaging/TiffFile.h"
#include "platform/system/Settings.h"
#include "platform/testing/FilePrinter.h"
#include "platform/testing/TestScanner.h"
#include "platform/testing/TestSupport.h"
#include "scanner-copier/core/Texts.h"
#include "scanner-copier/shell/MainForm.h"
#include "scanner-copier/shell/MainFormLayout.h"
#include "toolbox/core/Stopwatch.h"

#include <windows.h>

#include <chrono>
#include <cstdio>

using namespace platform;
using Clock = std::chrono::steady_clock;

namespace {

// A4 at 300 dpi with lines of "text": short black runs on every 40th band of rows.
ImagePage A4Page() {
    ImagePage page = ImagePage::Blank(2480, 3508, 1, 300);
    for (int y = 300; y < 3200; ++y) {
        if (y % 40 >= 24) continue;
        for (int x = 250; x < 2230; ++x)
            if ((x / 12 + y / 40) % 7 != 0 && x % 12 < 9)
                page.bits[static_cast<size_t>(y) * page.Stride() + x / 8] &=
                    static_cast<std::uint8_t>(~(0x80 >> (x % 8)));
    }
    return page;
}

// The cycle's steps are timed between its events; a plain piece of work with toolbox::Seconds.
double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
constexpr double kMsPerSecond = 1000;

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const int runs = argc > 1 ? _wtoi(argv[1]) : 5;
    InitRuntime(skovel::kTitle);
    testkit::InstallTestScanner();
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring page = std::wstring(temp) + L"skovel-bench-a4.tif";
    TiffFile::WriteSinglePage(page, A4Page());
    testkit::SetScannerPages({page});
    testkit::FilePrinter printer(L"Skovel Benchmark", std::wstring(temp) + L"skovel-bench.ps");
    printer.MakeDefault();
    SaveSetting(skovel::kSettingsSection, L"AskBeforePrint", L"1");
    SaveSetting(skovel::kSettingsSection, L"ShowSpecificSetup", L"0");

    skovel::MainForm form;
    form.Show();
    Clock::time_point scanDone, shown, printed;
    auto handle = form.ImgScan1().ScanDone;
    form.ImgScan1().ScanDone = [&] {
        scanDone = Clock::now();
        handle();
        printed = Clock::now();
    };
    // The print question comes right after the page is fitted and shown.
    SetMsgBoxResponder([&](const MsgBoxCall&) {
        shown = Clock::now();
        return static_cast<int>(vbYes);
    });

    std::printf("Skovel, 300 dpi A4 bilevel page (2480 x 3508) from the test scanner, %d copies\n", runs);
    std::printf("%-6s %-26s %-26s %s\n", "copy", "scan done -> page shown", "scan done -> job written", "PostScript");
    for (int run = 1; run <= runs; ++run) {
        printer.ClearOutput();
        form.Ctl<Button>(L"Btn", skovel::kBtnCopy).Press();
        testkit::PumpUntil([&] { return !form.Cycle().Scanning(); }, std::chrono::seconds(60));
        std::printf("%-6d %20.0f ms %23.0f ms %8zu KB, %d page(s)\n", run, Ms(shown - scanDone), Ms(printed - scanDone),
                    printer.Output().size() / 1024, printer.PagesPrinted());
    }
    form.Unload();

    // The layer's multi-page file, as the scanning desk fills it: appending page 1 and page 100.
    const std::wstring work = std::wstring(temp) + L"skovel-bench-work.tif";
    DeleteFileW(work.c_str());
    const ImagePage a4 = A4Page();
    for (int pageNumber = 1; pageNumber <= 100; ++pageNumber) {
        const double seconds = toolbox::Seconds([&] { TiffFile::AppendPage(work, a4); });
        if (pageNumber == 1 || pageNumber == 2 || pageNumber == 100)
            std::printf("append page %3d of a 300 dpi A4 work file: %6.0f ms\n", pageNumber, kMsPerSecond * seconds);
    }
    DeleteFileW(work.c_str());
    DeleteSetting(skovel::kSettingsSection);
    DeleteFileW(page.c_str());
    return 0;
}
