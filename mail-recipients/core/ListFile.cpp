#include "mail-recipients/core/ListFile.h"

#include "mail-recipients/core/Texts.h"

namespace brevix {
namespace {

bool NameTaken(unsigned long error) {
    return error == toolbox::kErrorFileExists || error == toolbox::kErrorAlreadyExists;
}

}  // namespace

std::wstring BackupName(const std::wstring& backupPath, int n) {
    if (n <= 1) return backupPath;
    const size_t folder = backupPath.find_last_of(L"\\/");
    const size_t nameStart = folder == std::wstring::npos ? 0 : folder + 1;
    size_t dot = backupPath.rfind(L'.');
    if (dot == std::wstring::npos || dot <= nameStart) dot = backupPath.size();
    return backupPath.substr(0, dot) + L" (" + std::to_wstring(n) + L")" + backupPath.substr(dot);
}

ReadState ListFile::Read(std::string& bytes) {
    bytes.clear();
    auto file = files_.OpenRead(path_);
    if (!file) return files_.Exists(path_) ? ReadState::Broken : ReadState::Missing;
    char buffer[65536];
    for (;;) {
        const std::int64_t got = file->Read(buffer, sizeof buffer);
        if (got < 0) return ReadState::Broken;
        if (got == 0) return ReadState::Whole;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

std::string ListFile::Load() {
    std::string bytes;
    broken_ = Read(bytes) == ReadState::Broken;
    if (!broken_) return bytes;
    error_ = files_.LastError();
    // What the box can promise now; the save looks again.
    for (int n = 1; n <= kBackupNames; ++n) {
        backupPath_ = BackupName(backupBase_, n);
        if (!files_.Exists(backupPath_)) break;
    }
    announced_ = backupPath_;
    return bytes;
}

bool ListFile::KeepBackup() {
    for (int n = 1; n <= kBackupNames; ++n) {
        backupPath_ = BackupName(backupBase_, n);
        if (files_.CopyToNew(path_, backupPath_)) return true;
        if (!NameTaken(files_.LastError())) return false;
    }
    return false;
}

bool ListFile::Save(const std::string& bytes) {
    if (broken_ && !backupKept_) {
        if (!KeepBackup()) return Failed(true);
        backupKept_ = true;
        noticePending_ = backupPath_ != announced_;
    }
    return files_.WriteSafely(path_, bytes) || Failed(false);
}

bool ListFile::Failed(bool atBackup) {
    error_ = files_.LastError();
    backupFailed_ = atBackup;
    return false;
}

std::wstring ListFile::UnreadText(toolbox::FileCause& cause) const {
    return UnreadFileMessage(path_, backupPath_, cause.Cause(error_, path_));
}

std::wstring ListFile::SaveFailedText(toolbox::FileCause& cause) const {
    if (backupFailed_) return BackupFailedQuestion(path_, backupPath_, cause.Cause(error_, backupPath_));
    return SaveFailedQuestion(path_, cause.Cause(error_, path_));
}

std::optional<std::wstring> ListFile::TakeBackupNotice() {
    if (!noticePending_) return std::nullopt;
    noticePending_ = false;
    return BackupKeptMessage(path_, backupPath_, announced_);
}

}  // namespace brevix
