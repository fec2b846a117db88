#pragma once
// The restore program's work: asks where to rebuild the file, reads the pieces from the disks
// in order and gives the file its name only when it is whole.
#include "file-splitter/core/DiskLayout.h"
#include "toolbox/core/FileCause.h"
#include "toolbox/core/FileSystem.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trenzo {

using toolbox::FileSystem;
using toolbox::InputFile;
using toolbox::OutputFile;

// The end of a Windows program's image (its last section's data): where a trailer begins.
std::optional<std::size_t> ImageEnd(std::string_view program);

// A plain name for a file in a folder: no folder part, drive, wildcard or device name.
bool IsBareFileName(const std::wstring& name);
// The name to rebuild under: the stored name, else the command-line name, if bare. When neither
// is (a character the trailer could not spell, a reserved name), the joiner asks the user.
std::optional<std::wstring> RestoreName(const Trailer& trailer);

// Cause names why a file could not be written.
class RestoreEvents : public toolbox::FileCause {
public:
    virtual ~RestoreEvents() = default;
    virtual int Ask(const std::wstring& prompt, int style) = 0;
    // The folder the user typed, or nothing when cancelled.
    virtual std::optional<std::wstring> AskFolder(const std::wstring& prompt, const std::wstring& folder) = 0;
    // The file name the user typed over the proposal, or nothing when cancelled.
    virtual std::optional<std::wstring> AskName(const std::wstring& prompt, const std::wstring& proposal) = 0;
};

enum class RestoreOutcome { Restored, Cancelled, Failed };

class Joiner {
public:
    Joiner(FileSystem& files, RestoreEvents& events) : files_(files), events_(events) {}
    // diskRoot: the root of the drive the pieces are read from, with its "\".
    RestoreOutcome Join(const Trailer& trailer, const std::wstring& diskRoot);
    const std::wstring& Target() const { return target_; }

private:
    std::optional<std::wstring> AskName(const Trailer& trailer);
    bool ChooseTarget(const Trailer& trailer, const std::wstring& name, bool& replace);
    std::unique_ptr<InputFile> InsertPiece(const std::wstring& diskRoot, int disk, std::uint64_t room);
    bool CopyPiece(InputFile& piece, OutputFile& out, const std::wstring& outPath, const std::wstring& name);
    void ReportWriteFailed(const std::wstring& path);
    bool ConfirmCancel();

    FileSystem& files_;
    RestoreEvents& events_;
    std::wstring target_;
    std::vector<char> buffer_;
};

}  // namespace trenzo
