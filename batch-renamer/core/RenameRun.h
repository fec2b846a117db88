#pragma once
// The renaming run: every marked entry gets its new name, bottom-up; renamed entries leave the list.
#include "batch-renamer/core/FileList.h"
#include "toolbox/core/FileCause.h"
#include "toolbox/core/FileSystem.h"

#include <string>

namespace pilko {

// Asked when a file could not be renamed, with the error box's text: true goes on with the next
// entry, false stops the run. By then the entries renamed so far have left the list. Cause names
// why the rename failed, unless another file has the new name, which the box says as it is.
class RenameFailureHandler : public toolbox::FileCause {
public:
    virtual bool ContinueAfterFailure(const std::wstring& message) = 0;
};

struct RunOutcome {
    size_t renamed = 0;
    size_t failed = 0;
    bool stopped = false;
};

RunOutcome UmTaufen(FileList& list, FileSystem& fs, RenameFailureHandler& onFailure, Progress* progress = nullptr);

// Renames one file within its folder. A name with a path separator or a drive colon is refused
// (it would move the file elsewhere: kErrorInvalidName); a change of case alone goes through a
// temporary name, because some file systems report success and keep the old spelling. On failure
// the file system's LastError tells why.
bool RenameWithinFolder(FileSystem& fs, const std::wstring& folder, const std::wstring& oldName,
                        const std::wstring& oldPath, const std::wstring& newName);

}  // namespace pilko
