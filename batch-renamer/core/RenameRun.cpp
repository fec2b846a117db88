#include "batch-renamer/core/RenameRun.h"

#include "batch-renamer/core/Texts.h"
#include "toolbox/core/TextCase.h"

#include <vector>

namespace pilko {
namespace {

std::wstring FreeTemporaryPath(FileSystem& fs, const std::wstring& folder, const std::wstring& oldName) {
    for (int n = 0;; ++n) {
        std::wstring candidate = folder + oldName + L".pilko" + std::to_wstring(n) + L".tmp";
        if (!fs.Exists(candidate)) return candidate;
    }
}

}  // namespace

bool RenameWithinFolder(FileSystem& fs, const std::wstring& folder, const std::wstring& oldName,
                        const std::wstring& oldPath, const std::wstring& newName) {
    if (newName.find_first_of(L"\\/:") != std::wstring::npos) return fs.NoteError(toolbox::kErrorInvalidName);
    const std::wstring newPath = folder + newName;
    if (newName == oldName || toolbox::FoldCase(newName) != toolbox::FoldCase(oldName))
        return fs.Rename(oldPath, newPath);
    const std::wstring temporary = FreeTemporaryPath(fs, folder, oldName);
    if (!fs.Rename(oldPath, temporary)) return false;
    if (fs.Rename(temporary, newPath)) return true;
    fs.Rename(temporary, oldPath);  // put it back; the entry stays with its old name
    return false;
}

RunOutcome UmTaufen(FileList& list, FileSystem& fs, RenameFailureHandler& onFailure, Progress* progress) {
    RunOutcome outcome;
    auto& entries = list.Entries();
    const size_t n = entries.size();
    // Renamed entries leave the list in passes over the part already done (the run goes
    // bottom-up, so the entries still to do keep their places): before each error box, so the
    // list shown with it holds no renamed file, and at the end; a large run stays linear.
    std::vector<char> renamed(n, 0);
    size_t pending = 0;
    auto dropRenamed = [&](size_t from) {
        if (pending == 0) return;
        size_t kept = from;
        for (size_t j = from; j < entries.size(); ++j)
            if (!renamed[j]) {
                if (kept != j) entries[kept] = std::move(entries[j]);
                renamed[kept++] = 0;
            }
        entries.resize(kept);
        renamed.resize(kept);
        pending = 0;
    };
    if (progress) progress->Start(static_cast<int>(n));
    for (size_t i = n; i >= 1; --i) {
        FileEntry& e = entries[i - 1];
        if (!e.marked) continue;
        if (progress) progress->Set(static_cast<int>(n - i));
        if (RenameWithinFolder(fs, e.folder, e.oldName, e.path, e.newName)) {
            renamed[i - 1] = 1;
            ++pending;
            ++outcome.renamed;
            continue;
        }
        ++outcome.failed;
        dropRenamed(i);
        const unsigned long error = fs.LastError();
        const bool nameTaken = error == toolbox::kErrorAlreadyExists || error == toolbox::kErrorFileExists;
        const std::wstring cause = nameTaken ? std::wstring() : onFailure.Cause(error, e.path);
        if (!onFailure.ContinueAfterFailure(RenameFailureText(e.path, e.folder + e.newName, cause))) {
            outcome.stopped = true;
            break;
        }
    }
    dropRenamed(0);
    if (progress) progress->Set(0);
    return outcome;
}

}  // namespace pilko
