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
    // Changes already made that could not be put back when one failed (the failed one too when it
    // took its content but not its attributes); the record then stays, so that the next start
    // mends the files.
    std::vector<std::size_t> notPutBack;
    // Why the save failed, as the file system numbers its errors (FileSystem::LastError).
    unsigned long error = 0;
    // The file whose operation failed: the target, or a temporary file made for it (the cause is
    // then not the target's; the file is gone again). Empty when the record failed.
    std::wstring errorFile;
    bool Saved() const { return !failed && !planFailed; }
};

// Where a save keeps the record of its planned replacements: beside its first target, named
// "~<name>.plan". One fixed name, so the next start finds what a stopped save left.
std::wstring SavePlanPathFor(const std::wstring& firstTarget);

// First writes every new content, and a copy of every earlier one, to temporary files of their
// own beside their targets (FileSystem::CreateTemporaryFor), flushed, without attributes (so that
// a listing shows what a stopped save left); then the record that names them (SavePlanPathFor),
// flushed, under a name that nothing else may have; only then are the targets replaced (or
// deleted) in their order, each given its attributes at its replacement, and each only while it
// still holds what was read. When one fails, the ones before it get their earlier content and
// attributes back. At the end the record and the temporary files of the save are gone. A target
// keeps its attributes (a read-only one too) until the instant of its replacement. For small
// files: each is read whole.
SaveTogetherResult SaveTogether(FileSystem& fs, const std::vector<FileChange>& changes);

enum class Mended {
    Nothing,   // no record of a save, or the record of one that had ended (it goes); a file of that
               // name that is no record is left alone
    Finished,  // every target has its new content and attributes now
    PutBack,   // every target has its earlier content and attributes again
    // In the three cases below nothing is changed and the record stays:
    Damaged,  // the file at the record's name begins as a record but is not a whole one
    Foreign,  // a whole record, but of targets other than the caller's, or with temporary files
              // other than theirs
    Changed,  // a target holds neither of its contents: it was changed after the stop
    Failed,   // the files could not be brought level; the record stays for the next start
};

// Where one of a target's two contents lies.
struct ContentPlace {
    enum class Kind {
        Copy,    // in the temporary file of the save, whole
        NoFile,  // the content is no file: the target did not exist before, or the save deletes it
        Lost,    // nowhere any more
    };
    Kind kind = Kind::Lost;
    std::wstring copy;  // Copy: the temporary file
};

struct MendResult {
    Mended outcome = Mended::Nothing;
    // Damaged, Foreign: the record; Changed: the target; Failed: the file that could not be read,
    // replaced or deleted.
    std::wstring file;
    unsigned long error = 0;      // Failed: why, as FileSystem::LastError numbers it
    ContentPlace earlier, fresh;  // Changed: where the target's earlier and new contents lie
};

// At start: a save of these targets (the files a program saves together; the first is the one its
// record lies beside) stopped between its replacements left its record. The mend acts only on the
// record's own files: a record that names any other target, or a temporary file that does not lie
// beside its target under the temporary files' name, is foreign; a temporary file counts only
// while it holds what the record says. When every target holds its new content or can take it
// from its temporary file, the replacements are finished; otherwise every target gets its earlier
// content back; each target ends with the attributes of the content it holds, and a target that
// holds neither content stops the mend before anything is changed. Then the record goes, and with
// it the temporary files it names, those only.
MendResult MendStoppedSave(FileSystem& fs, const std::vector<std::wstring>& targets);

}  // namespace toolbox
