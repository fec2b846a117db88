// Dubrin's benchmark: a work file of 100 pages of 300 dpi A4 filled through the window from the
// test scanner, the time to scan and append page 1 and the pages of a short, a half-full and a
// full file, and the time to show the thumbnails of all 100 pages, kept and made anew. With
// "--show page.tif seconds" it scans three pages of that file instead and keeps the window open
// for a screenshot.
//   scanning-desk/bench/run.sh          scanning-desk/bench/screenshot.sh
#include "platform/forms/Runtime.h"
#include "platform/imaging/TiffFile.h"
#include "platform/system/Settings.h"
#include "platform/testing/FilePrinter.h"
#include "platform/testing/ImagingTestPages.h"
#include "platform/testing/TestScanner.h"
#include "platform/testing/TestSupport.h"
#include "scanning-desk/core/Texts.h"
#include "scanning-desk/shell/MainForm.h"
#include "scanning-desk/shell/MainFormLayout.h"
#include "toolbox/core/Stopwatch.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr double kMsPerSecond = 1000;

// Presses "&Scannen" and waits until the page is in the file, the view and the thumbnails.
double ScanOnePage(dubrin::MainForm& form) {
    return kMsPerSecond * toolbox::Seconds([&] {
               form.Ctl<Button>(L"Btn", dubrin::kBtnScan).Press();
               testkit::PumpUntil([&] { return !form.ImgScan1().Scanning(); }, std::chrono::seconds(60));
           });
}

void Benchmark(dubrin::MainForm& form, const std::wstring& temp) {
    const std::wstring page = temp + L"dubrin-bench-a4.tif";
    TiffFile::WriteSinglePage(page, testkit::MarkedPage(2480, 3508));
    testkit::SetScannerPages({page});
    std::printf("Dubrin, 300 dpi A4 bilevel pages (2480 x 3508) from the test scanner\n");
    constexpr int kPages = 100;
    std::vector<double> ms;
    for (int n = 1; n <= kPages; ++n) ms.push_back(ScanOnePage(form));
    std::printf("scan and append page 1: %6.0f ms\n", ms[0]);
    // A single scan varies with the machine's load: the median of ten tells whether the time
    // grows with the file.
    for (int first : {2, 46, 91}) {
        std::vector<double> ten(ms.begin() + (first - 1), ms.begin() + (first + 9));
        std::nth_element(ten.begin(), ten.begin() + 5, ten.end());
        std::printf("scan and append pages %2d-%3d, median: %6.0f ms\n", first, first + 9, ten[5]);
    }
    std::printf("file: %d pages\n", TiffFile::PageCount(form.WorkFile()));
    // All thumbnails of the work file read anew, whose pictures were made as its pages came, then
    // of a file the strip has not shown before.
    ThumbnailStrip& thumbs = form.ImgThumbnail1();
    const std::wstring copy = temp + L"dubrin-bench-copy.tif";
    CopyFileW(form.WorkFile().c_str(), copy.c_str(), FALSE);
    for (const auto& [file, what] : {std::pair{form.WorkFile(), "read anew"}, std::pair{copy, "made"}}) {
        const double seconds = toolbox::Seconds([&] {
            thumbs.SetFile(file);
            thumbs.MakePictures(1, thumbs.Count());
            UpdateWindow(thumbs.hwnd());
        });
        std::printf("thumbnails of all %d pages %s and shown: %6.0f ms\n", thumbs.Count(), what,
                    kMsPerSecond * seconds);
    }
    DeleteFileW(copy.c_str());
    DeleteFileW(page.c_str());
}

void ShowForScreenshot(dubrin::MainForm& form, const std::wstring& page, int seconds) {
    testkit::SetScannerPages({page});
    for (int n = 0; n < 3; ++n) ScanOnePage(form);
    form.ImgThumbnail1().Click(2);
    const Slider slider = form.Ctl<Slider>(L"ZoomSlider");
    slider.SetValue(40);
    form.Fire(L"ZoomSlider", Event::Scroll);
    testkit::PumpFor(std::chrono::seconds(seconds));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring section = dubrin::kDubrin98.title;
    InitRuntime(section);
    testkit::InstallTestScanner();
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    testkit::FilePrinter printer(L"Dubrin Benchmark", std::wstring(temp) + L"dubrin-bench.ps");
    printer.MakeDefault();
    SaveSetting(section, dubrin::kKeySetupOpt, L"0");

    {
        dubrin::MainForm form(dubrin::kDubrin98);
        form.Show();
        if (argc > 3 && std::wstring(argv[1]) == L"--show")
            ShowForScreenshot(form, argv[2], _wtoi(argv[3]));
        else
            Benchmark(form, temp);
        form.Unload();
    }
    DeleteSetting(section);
    return 0;
}
