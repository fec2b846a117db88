// Measures under Wine how long Wendal takes to start (window created, phone book read and its
// lists filled) with a phone book of many entries.
//   phone-book/bench/run.sh [entries]
#include "phone-book/core/DataFileFormat.h"
#include "phone-book/core/Entry.h"
#include "phone-book/shell/MainForm.h"
#include "platform/forms/Runtime.h"
#include "toolbox/core/Stopwatch.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

int wmain(int argc, wchar_t** argv) {
    const int entries = argc > 1 ? _wtoi(argv[1]) : 5000;
    platform::InitRuntime(L"Wendal");
    const auto folder = std::filesystem::temp_directory_path() / L"wendal-start-bench";
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);

    wendal::PhoneBook book;
    for (int i = 0; i < entries; ++i) {
        // Names in no order, as entries are added over the years.
        const int n = (i * 7919) % entries;
        book.lists[static_cast<std::size_t>(i % wendal::kListCount)].push_back(wendal::MakeEntry(
            L"Teilnehmer " + std::to_wstring(n) + L", Müller", L"49 89 " + std::to_wstring(100000 + n), 1));
    }
    const auto start = [&](const wchar_t* what) {
        std::ofstream(folder / L"WENDAL.DAT", std::ios::binary) << wendal::FormatDataFile(book);
        double best = 1e9;
        for (int run = 0; run < 3; ++run) {
            std::optional<wendal::MainForm> form;
            best = std::min(best, toolbox::Seconds([&] {
                                form.emplace();
                                form->Load();
                            }));
            form->Unload(platform::vbFormCode);
        }
        std::printf("start with %d entries, %ls: %.3f s (best of 3)\n", entries, what, best);
    };
    start(L"lists out of order (a file edited by hand)");
    // As the program saves them: each list in the order of its sorted list box.
    for (auto& list : book.lists)
        std::sort(list.begin(), list.end(), [](const wendal::Entry& a, const wendal::Entry& b) {
            return lstrcmpiW(wendal::ItemText(a).c_str(), wendal::ItemText(b).c_str()) < 0;
        });
    start(L"lists as saved");
    return 0;
}
