// Measures under Wine the drop of two trees of 20,000 files each (the collection alone and the
// whole drop on the window with the list filled), the window's comparison of those rows by date
// and by content beside a plain loop that reads the same files, and, given the folder of the
// content benchmark's trees, their comparison by content through the Win32 file system.
//   wine build/win/bin/sondrak_bench.exe [files per tree] [Z:\tmp\sondrak-bench]
#include "folder-comparison/core/Comparison.h"
#include "folder-comparison/core/FolderDrop.h"
#include "folder-comparison/shell/MainForm.h"
#include "folder-comparison/shell/MainFormLayout.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Runtime.h"
#include "toolbox/core/Stopwatch.h"
#include "toolbox/shell/Win32FileSystem.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <string>

using namespace sondrak;
using toolbox::BestSeconds;
using toolbox::Seconds;

namespace {

constexpr int kFilesPerFolder = 100;

void MakeTree(const std::wstring& root, int files) {
    CreateDirectoryW(root.c_str(), nullptr);
    for (int i = 0; i < files; ++i) {
        const std::wstring folder = root + L"d" + std::to_wstring(i / kFilesPerFolder) + L"\\";
        if (i % kFilesPerFolder == 0) CreateDirectoryW(folder.c_str(), nullptr);
        HANDLE file = CreateFileW((folder + L"file" + std::to_wstring(i) + L".txt").c_str(), GENERIC_WRITE, 0, nullptr,
                                  CREATE_ALWAYS, 0, nullptr);
        DWORD written = 0;
        WriteFile(file, "x", 1, &written, nullptr);
        CloseHandle(file);
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const int files = argc > 1 ? _wtoi(argv[1]) : 20000;
    platform::InitRuntime(L"Sondrak 98-B");
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_BAR_CLASSES | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&icc);

    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring root = std::wstring(temp) + L"sondrak-drop-bench-" + std::to_wstring(files) + L"\\";
    if (GetFileAttributesW((root + L"ready").c_str()) == INVALID_FILE_ATTRIBUTES) {
        std::printf("creating 2 x %d files ...\n", files);
        CreateDirectoryW(root.c_str(), nullptr);
        MakeTree(root + L"L\\", files);
        MakeTree(root + L"R\\", files);
        CloseHandle(CreateFileW((root + L"ready").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    }

    toolbox::Win32FileSystem fs;
    RunEvents quiet;
    ComparisonList list;
    const double core = Seconds([&] {
        FillFromFolder(list, Side::First, root + L"L\\", fs, quiet);
        FillFromFolder(list, Side::Second, root + L"R\\", fs, quiet);
    });

    MainForm form;
    form.Show();
    const auto drop = [&](const std::wstring& folder, float x) {
        const std::vector<std::wstring> items{folder};
        platform::EventArgs args;
        args.files = &items;
        args.x = x;
        form.Fire(L"Liste", platform::Event::OLEDragDrop, args);
    };
    const double first = Seconds([&] { drop(root + L"L", 100); });
    const double second = Seconds([&] { drop(root + L"R", 6000); });

    std::printf("%zu rows from 2 x %d files\n", form.List().rows.size(), files);
    std::printf("collection and merge (core):       %.3f s\n", core);
    std::printf("drop on the window, first folder:  %.3f s\n", first);
    std::printf("drop on the window, second folder: %.3f s\n", second);
    std::printf("both drops on the window:          %.3f s\n", first + second);

    // The comparison as the user starts it; the summary box is answered at once.
    platform::SetMsgBoxResponder([](const platform::MsgBoxCall&) { return platform::vbNo; });
    const auto compare = [&](int option) {
        form.Ctl<platform::OptionButton>(L"CompModeOpt", option).SetValue(true);
        return Seconds([&] { form.Ctl<platform::Button>(L"Btn", kBtnVergleich).Press(); });
    };
    const double byDate = compare(1);
    const double byContent = compare(0);
    // What reading every file of both trees costs by itself.
    const double plainRead = Seconds([&] {
        char buffer[4096];
        for (const Row& row : form.List().rows)
            for (const std::wstring& path : {form.List().leftFolder + row.left, form.List().rightFolder + row.right}) {
                HANDLE file =
                    CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
                DWORD read = 0;
                ReadFile(file, buffer, sizeof buffer, &read, nullptr);
                CloseHandle(file);
            }
    });
    // The same comparisons without the window.
    ComparisonList rows = form.List();
    const double coreByDate = Seconds([&] { Compare(rows, CompareMode::Date, fs, quiet); });
    const double coreByContent = Seconds([&] { Compare(rows, CompareMode::Binary, fs, quiet); });
    std::printf("comparison by date (core):         %.3f s\n", coreByDate);
    std::printf("comparison by content (core):      %.3f s\n", coreByContent);
    std::printf("window comparison by date:         %.3f s\n", byDate);
    std::printf("window comparison by content:      %.3f s\n", byContent);
    std::printf("plain loop opening and reading every file of both trees: %.3f s\n", plainRead);

    if (argc > 2) {
        const std::wstring trees = argv[2];
        CompareResult result{};
        const double best = BestSeconds(3, [&] {
            ComparisonList pairs;
            FillFromFolder(pairs, Side::First, trees + L"\\L\\", fs, quiet);
            FillFromFolder(pairs, Side::Second, trees + L"\\R\\", fs, quiet);
            result = Compare(pairs, CompareMode::Binary, fs, quiet);
        });
        std::printf("scan and compare by content under Wine, %zu pairs: %.3f s (%ld identical)\n", result.rows, best,
                    result.counts.identical);
    }
    return 0;
}
