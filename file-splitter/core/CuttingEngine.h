#pragma once
// Kopierer: writes the chosen file onto a series of disks, one piece per disk, with the restore
// program on the first one; the user changes disks when asked.
#include "file-splitter/core/SplitEvents.h"
#include "toolbox/core/FileSystem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace trenzo {

using toolbox::DriveKind;
using toolbox::FileSystem;
using toolbox::InputFile;
using toolbox::OutputFile;

struct SplitJob {
    std::wstring sourcePath;     // the file to cut
    std::wstring sourceFolder;   // its folder part with the trailing "\"
    std::wstring commandName;    // its name part as the command line gave it
    std::wstring storedName;     // its name as the file system reports it
    std::wstring targetRoot;     // "A:\"
    std::wstring restoreSource;  // the program folder and ZULK.SYS
    bool clearRoot = false;      // "&Formatierung"
    bool autorun = false;        // "Auto&Run-Option"
};

enum class SplitOutcome { Finished, Cancelled, Failed };

// The refusal of a target before anything is written, or an empty text.
std::wstring TargetRefusal(const SplitJob& job, FileSystem& files);

inline constexpr std::size_t kFirstBlock = 131072;
inline constexpr std::size_t kSmallestBlock = 512;

class CuttingEngine {
public:
    CuttingEngine(FileSystem& files, SplitEvents& events) : files_(files), events_(events) {}
    SplitOutcome Kopierer(const SplitJob& job);

private:
    enum class Step { Done, Stop };
    enum class Blocks { Stored, DiskFull, ReadError };

    SplitOutcome Cut(const SplitJob& job, InputFile& source);
    Step ClearRoot(const SplitJob& job);
    bool HoldsPieceOfThisRun(const SplitJob& job);
    Step WriteRestoreProgram(const SplitJob& job, std::uint64_t length);
    void WriteAutorun(const SplitJob& job);
    std::unique_ptr<OutputFile> PreparePiece(const std::wstring& path);
    Blocks CopyBlocks(InputFile& source, OutputFile& piece, std::uint64_t base, std::uint64_t& pieceLength);
    bool WriteWhole(const std::wstring& path, const std::string& bytes);
    // OK goes on; Cancel asks whether to stop, where No shows the prompt again.
    bool OkOrStop(const std::wstring& prompt);
    // OK, or Cancel and then No, tries the failed step again.
    bool RetryOrStop(const std::wstring& prompt);
    bool ConfirmCancel();
    bool DeleteAnyway(const std::wstring& path);

    FileSystem& files_;
    SplitEvents& events_;
    std::vector<char> buffer_;
    // The pieces finished in this run, so a disk that holds one is never cleared.
    struct Finished {
        std::wstring name;
        std::uint64_t size;
        toolbox::FileTime written;
    };
    std::vector<Finished> finished_;
};

}  // namespace trenzo
