#pragma once
// A save that changes several small files as one: either all of them take their new content or
// none does, even when the program is stopped half-way (a crash, a power cut): the next start
// mends what the stopped save left (MendStoppedSave).
#include "toolbox/core/FileSystem.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace toolbox {

struct FileChange {
    std::wstring path;
    std::optional<std::string> bytes;  // the new content; nothing: the file goes
    unsigned attributes = 0;           // what the file carries once written (kReadOnly, kHidden, ...)
};

struct SaveTogetherResult {
    // The change that could not be made; nothing when all are made.
    std::optional<std::size_t> failed;
    // The record of the planned replacements (SavePlanPathFor) could not be written; nothing was
    // changed. kErrorFileExists: another file has its name.
    bool planFailed = false;
    // Changes already made that could not be put back when a later one failed; the record then
    // stays, so that the next start mends the files.
    std::vector<std::size_t> notPutBack;
    // Why the save failed, as the file system numbers its errors (FileSystem::LastError).
    unsigned long error = 0;
    bool Saved() const { return !failed && !planFailed; }
};

// Where a save keeps the record of its planned replacements: beside its first target, named
// "~<name>.plan". One fixed name, so the next start finds what a stopped save left.
std::wstring SavePlanPathFor(const std::wstring& firstTarget);

// First writes every new content, and a copy of every earlier one, to temporary files of their
// own beside their targets (FileSystem::CreateTemporaryFor), flushed and with their attributes;
// then the record that names them (SavePlanPathFor), flushed, under a name that nothing else may
// have; only then are the targets replaced (or deleted) in their order. When one fails, the ones
// before it get their earlier content and attributes back. At the end the record and the
// temporary files of the save are gone. A target keeps its attributes (a read-only one too) until
// the instant of its replacement. For small files: each is read whole.
SaveTogetherResult SaveTogether(FileSystem& fs, const std::vector<FileChange>& changes);

enum class Mended {
    Nothing,   // no record of a save (a file of that name that is no record is left alone)
    Finished,  // every target has its new content now
    PutBack,   // every target has its earlier content again
    Failed,    // the files could not be brought level; the record stays for the next start
};

struct MendResult {
    Mended outcome = Mended::Nothing;
    std::wstring failedFile;  // Failed: the file that could not be read, replaced or deleted
    unsigned long error = 0;  // Failed: why, as FileSystem::LastError numbers it
};

// At start, for the save whose first target this is: a save stopped between its replacements left
// its record. When every new content is there, complete, the replacements are finished; when one
// is missing, every target gets its earlier content back. Then the record goes, and with it the
// temporary files it names, those only.
MendResult MendStoppedSave(FileSystem& fs, const std::wstring& firstTarget);

}  // namespace toolbox
