// Times Pilko's window on many files: the drop, the name pass and the renaming run, against a
// plain loop of renames over the same number of files.
#include "batch-renamer/core/Texts.h"
#include "batch-renamer/shell/MainForm.h"
#include "batch-renamer/shell/MainFormLayout.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Runtime.h"
#include "toolbox/core/Stopwatch.h"
#include "toolbox/shell/Win32FileSystem.h"

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

using toolbox::Seconds;

std::wstring Numbered(const std::wstring& folder, const wchar_t* prefix, int i) {
    wchar_t name[32];
    std::swprintf(name, 32, L"%ls%05d.dat", prefix, i);
    return folder + name;
}

void RemoveFolder(const std::wstring& folder) {
    WIN32_FIND_DATAW fd;
    HANDLE h = FindFirstFileW((folder + L"*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) DeleteFileW((folder + fd.cFileName).c_str());
        } while (FindNextFileW(h, &fd));
        FindClose(h);
    }
    RemoveDirectoryW(folder.c_str());
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const int count = argc > 1 ? std::max(1, _wtoi(argv[1])) : 10000;
    platform::InitRuntime(pilko::kTitle);
    int failures = 0;
    platform::SetMsgBoxResponder([&](const platform::MsgBoxCall&) {
        ++failures;
        return static_cast<int>(platform::vbOK);
    });

    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring folder = std::wstring(temp) + L"pilko_bench_" + std::to_wstring(GetCurrentProcessId()) + L"\\";
    CreateDirectoryW(folder.c_str(), nullptr);
    for (int i = 0; i < count; ++i) {
        HANDLE h = CreateFileW(Numbered(folder, L"f", i).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        CloseHandle(h);
    }

    // The plain loop: one rename per file, nothing else.
    const double plainLoop = Seconds([&] {
        for (int i = 0; i < count; ++i) MoveFileW(Numbered(folder, L"f", i).c_str(), Numbered(folder, L"p", i).c_str());
    });

    toolbox::Win32FileSystem fs;
    pilko::MainForm form(fs);
    form.Load();
    std::vector<std::wstring> paths;
    for (int i = 0; i < count; ++i) paths.push_back(Numbered(folder, L"p", i));

    platform::EventArgs drop;
    drop.files = &paths;
    const double dropTime = Seconds([&] { form.Fire(L"Liste", platform::Event::OLEDragDrop, drop); });

    form.Ctl<platform::TextBox>(L"Maske").SetText(L"Neu_[ZAHL][Typ]");
    const double namePass = Seconds([&] { form.Fire(L"Timer1", platform::Event::Timer); });

    const bool ready = form.Ctl<platform::Button>(L"Btn", pilko::kBtnRename).Enabled();
    const double run = Seconds([&] { form.Ctl<platform::Button>(L"Btn", pilko::kBtnRename).Press(); });
    const size_t left = form.List().Count();
    form.Unload();
    RemoveFolder(folder);

    std::printf("files:                 %d\n", count);
    std::printf("drop on the list:      %.3f s\n", dropTime);
    std::printf("new-name column:       %.3f s\n", namePass);
    std::printf("renaming run:          %.3f s\n", run);
    std::printf("plain rename loop:     %.3f s\n", plainLoop);
    std::printf("run / plain loop:      %.2f\n", plainLoop > 0 ? run / plainLoop : 0.0);
    if (!ready || left != 0 || failures != 0) {
        std::printf("error: rename %s, %zu entries left, %d failures\n", ready ? "enabled" : "disabled", left,
                    failures);
        return 1;
    }
    return 0;
}
