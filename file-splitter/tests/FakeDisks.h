#pragma once
// A floppy drive A: in memory with disks of a given capacity that the test changes when the
// engine asks, and source files beside it. Chosen operations can be made to fail.
#include "SplitEvents.h"
#include "SplitterFiles.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace trenzo::fakes {

struct FakeDisk {
    std::uint64_t capacity = 1457664;
    std::map<std::wstring, std::string> files;  // names in the root
    std::uint64_t Used() const;
};

class FakeDisks : public SplitterFiles {
public:
    static constexpr const wchar_t* kRoot = L"A:\\";

    FakeDisk disk;                    // the disk in the drive
    std::vector<FakeDisk> taken;      // disks the test took out, in order
    std::map<std::wstring, std::string> outside;  // full paths of files off the drive
    DriveKind kind = DriveKind::Removable;

    // The source fails to read at or after this position.
    std::uint64_t readFailsFrom = UINT64_MAX;
    // Piece writes that write fewer bytes than asked although there is room.
    int shortWritesLeft = 0;
    std::map<std::wstring, int> closeFailures;  // name in the root: closes that fail
    int deleteFailuresLeft = 0;
    std::vector<std::wstring> failingCreates;  // names in the root that cannot be created

    // Takes the disk out and puts in a fresh one of the given capacity.
    void ChangeDisk(std::uint64_t capacity = 1457664);
    // The disks in the order they were written, the one in the drive last.
    std::vector<FakeDisk> AllDisks() const;

    std::unique_ptr<SourceFile> OpenSource(const std::wstring& path) override;
    std::unique_ptr<TargetFile> Create(const std::wstring& path) override;
    std::optional<std::string> ReadWholeFile(const std::wstring& path) override;
    std::optional<std::wstring> StoredName(const std::wstring& path) override;
    bool Exists(const std::wstring& path) override;
    std::optional<FileStamp> Stamp(const std::wstring& path) override;
    bool Delete(const std::wstring& path) override;
    bool ListFiles(const std::wstring& root, std::vector<std::wstring>& names) override;
    DriveKind KindOfDrive(const std::wstring& root) override;

    // Which disk a write through an open file lands on: the file writes to the disk in the
    // drive at the time, as a real floppy would.
    std::string* FileOnDisk(const std::wstring& name);
    std::map<std::wstring, std::uint64_t> stamps;
    std::uint64_t clock = 0;

private:
    static bool OnDrive(const std::wstring& path);
    static std::wstring NameOf(const std::wstring& path);
};

// Message boxes answered from a script; a hook runs before each answer (to change disks).
struct ScriptedEvents : SplitEvents {
    struct Call {
        std::wstring prompt;
        int style;
    };
    std::vector<Call> calls;
    std::deque<int> answers;  // vbOK once empty
    std::function<void(const std::wstring&)> beforeAnswer;
    std::vector<float> progress;
    int handedOn = 0;

    int Ask(const std::wstring& prompt, int style) override;
    void SetProgress(float percent) override { progress.push_back(percent); }
    void HandEventsOn() override { ++handedOn; }
    std::vector<std::wstring> Prompts() const;
};

}  // namespace trenzo::fakes
