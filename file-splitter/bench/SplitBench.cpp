// Cuts a file of 500 MB into pieces of 1.44 MB in a local folder (each full "disk" is carried
// off to a stack folder at the prompt) and rebuilds it from them, each beside a plain copy of
// the same file on the same disk. The time spent carrying disks about stands for the user
// changing disks and is left out of the runs' times.
//   file-splitter/bench/run.sh [work folder] [megabytes]
#include "file-splitter/core/CuttingEngine.h"
#include "file-splitter/core/RestoreJoin.h"
#include "file-splitter/core/RestoreTexts.h"
#include "file-splitter/core/Texts.h"
#include "file-splitter/tests/CapacityLimit.h"
#include "platform/files/FileError.h"
#include "platform/codes/MsgBoxCodes.h"
#include "toolbox/core/Stopwatch.h"
#include "toolbox/shell/Win32FileSystem.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>

using namespace trenzo;
using toolbox::Seconds;

namespace {

constexpr std::uint64_t kFloppy = 1457664;

// Time spent changing "disks" (moving files about in place of the user), left out of the runs.
double gChanging = 0;

std::wstring Stacked(const std::wstring& stack, int disk) { return stack + L"disk" + std::to_wstring(disk) + L".sys"; }

// Answers every prompt with OK; a full disk goes onto the stack.
class DiskChanger : public SplitEvents {
public:
    DiskChanger(std::wstring disk, std::wstring stack) : disk_(std::move(disk)), stack_(std::move(stack)) {}
    int Ask(const std::wstring& prompt, int) override {
        gChanging += Seconds([&] {
            if (prompt != kNextDisk) return;
            ++disks;
            MoveFileW((disk_ + PieceName(disks)).c_str(), Stacked(stack_, disks).c_str());
            if (disks == 1) MoveFileW((disk_ + kRestoreTargetName).c_str(), (stack_ + kRestoreTargetName).c_str());
        });
        return platform::vbOK;
    }
    int disks = 0;

private:
    std::wstring disk_, stack_;
};

// Puts each disk's piece back in place when asked for it.
class DiskFeeder : public RestoreEvents {
public:
    DiskFeeder(std::wstring disk, std::wstring stack, std::wstring target)
        : disk_(std::move(disk)), stack_(std::move(stack)), target_(std::move(target)) {}
    int Ask(const std::wstring& prompt, int) override {
        gChanging += Seconds([&] {
            for (int disk = 2; disk <= last; ++disk) {
                if (prompt != zulk::InsertDisk(disk)) continue;
                DeleteFileW((disk_ + PieceName(disk - 1)).c_str());
                MoveFileW(Stacked(stack_, disk).c_str(), (disk_ + PieceName(disk)).c_str());
            }
        });
        return platform::vbOK;
    }
    std::optional<std::wstring> AskFolder(const std::wstring&, const std::wstring&) override { return target_; }
    std::optional<std::wstring> AskName(const std::wstring&, const std::wstring& proposal) override { return proposal; }
    std::wstring Cause(unsigned long error, const std::wstring& path) override {
        return platform::DescribeFileError(error, path);
    }
    int last = 0;

private:
    std::wstring disk_, stack_, target_;
};

void MakeFile(const std::wstring& path, std::uint64_t size) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    std::string block(1 << 20, '\0');
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(i * 2654435761u >> 13);
    for (std::uint64_t done = 0; done < size; done += block.size()) {
        DWORD written = 0;
        block[0] = static_cast<char>(done >> 20);
        const auto count = static_cast<DWORD>(std::min<std::uint64_t>(block.size(), size - done));
        WriteFile(file, block.data(), count, &written, nullptr);
    }
    CloseHandle(file);
}

void Empty(const std::wstring& folder) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) DeleteFileW((folder + found.cFileName).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        std::printf("usage: trenzo_bench.exe WORK-FOLDER [megabytes]\n");
        return 2;
    }
    const std::wstring work = std::wstring(argv[1]) + L"\\";
    const std::uint64_t size = (argc > 2 ? _wtoi64(argv[2]) : 500) << 20;
    const std::wstring source = work + L"source.bin", disk = work + L"disk\\", stack = work + L"stack\\";
    const std::wstring out = work + L"out\\";
    for (const auto& folder : {work, disk, stack, out}) CreateDirectoryW(folder.c_str(), nullptr);
    for (const auto& folder : {disk, stack, out}) Empty(folder);
    DeleteFileW((work + L"copy.bin").c_str());
    MakeFile(source, size);

    const double copy1 = Seconds([&] { CopyFileW(source.c_str(), (work + L"copy.bin").c_str(), FALSE); });
    DeleteFileW((work + L"copy.bin").c_str());

    fakes::CapacityLimitedFiles files(disk, kFloppy);
    DiskChanger changer(disk, stack);
    SplitJob job{source, work, L"source.bin", L"source.bin", disk, work + L"ZULK.SYS"};
    MakeFile(job.restoreSource, 160000);
    SplitOutcome outcome{};
    gChanging = 0;
    const double split = Seconds([&] { outcome = CuttingEngine(files, changer).Kopierer(job); }) - gChanging;
    const int disks = changer.disks + 1;

    const double copy2 = Seconds([&] { CopyFileW(source.c_str(), (work + L"copy.bin").c_str(), FALSE); });
    DeleteFileW((work + L"copy.bin").c_str());

    // The restore reads the first piece from the disk folder and the others as they come.
    MoveFileW((disk + PieceName(disks)).c_str(), Stacked(stack, disks).c_str());
    MoveFileW(Stacked(stack, 1).c_str(), (disk + PieceName(1)).c_str());
    toolbox::Win32FileSystem restoreFiles;
    DiskFeeder feeder(disk, stack, out);
    feeder.last = disks;
    RestoreOutcome restored{};
    const Trailer trailer{size, work, L"source.bin", L"source.bin"};
    gChanging = 0;
    const double join = Seconds([&] { restored = Joiner(restoreFiles, feeder).Join(trailer, disk); }) - gChanging;
    const bool same = restoreFiles.ReadWhole(out + L"source.bin") == restoreFiles.ReadWhole(source);

    std::printf(
        "%llu MB onto %d disks: split %.2f s (plain copy %.2f s, %.2fx), restore %.2f s (plain copy %.2f s, "
        "%.2fx)%s%s\n",
        static_cast<unsigned long long>(size >> 20), disks, split, copy1, split / copy1, join, copy2, join / copy2,
        outcome == SplitOutcome::Finished ? "" : ", split FAILED",
        restored == RestoreOutcome::Restored && same ? "" : ", restore FAILED");
    return 0;
}
