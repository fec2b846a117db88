#include "RenameRun.h"

#include "TextCase.h"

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
    if (newName.find_first_of(L"\\/:") != std::wstring::npos) return false;
    const std::wstring newPath = folder + newName;
    if (newName == oldName || toolbox::FoldCase(newName) != toolbox::FoldCase(oldName)) return fs.Rename(oldPath, newPath);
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
    // Renamed entries leave the list at the end, in one pass, so a large run stays linear.
    std::vector<char> renamed(n, 0);
    if (progress) progress->Start(static_cast<int>(n));
    for (size_t i = n; i >= 1; --i) {
        FileEntry& e = entries[i - 1];
        if (!e.marked) continue;
        if (progress) progress->Set(static_cast<int>(n - i));
        if (RenameWithinFolder(fs, e.folder, e.oldName, e.path, e.newName)) {
            renamed[i - 1] = 1;
            ++outcome.renamed;
            continue;
        }
        ++outcome.failed;
        if (!onFailure.ContinueAfterFailure(e.path, e.folder + e.newName)) {
            outcome.stopped = true;
            break;
        }
    }
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i)
        if (!renamed[i]) {
            if (kept != i) entries[kept] = std::move(entries[i]);
            ++kept;
        }
    entries.resize(kept);
    if (progress) progress->Set(0);
    return outcome;
}

std::wstring RenameFailureText(const std::wstring& oldPath, const std::wstring& newPath) {
    return L"Folgende Datei ließ sich nicht umbenennen:\r\r" + oldPath + L"\r-->\r" + newPath +
           L"\r\rKlicken Sie 'OK', um fortzusetzen oder 'Abbrechen' um die Aktion zu beenden.";
}

}  // namespace pilko
