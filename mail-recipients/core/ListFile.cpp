#include "mail-recipients/core/ListFile.h"

namespace brevix {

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
    if (broken_) error_ = files_.LastError();
    return bytes;
}

bool ListFile::KeepBackup() {
    if (files_.Exists(backupPath_) && !files_.Delete(backupPath_)) return false;
    return files_.CopyToNew(path_, backupPath_);
}

bool ListFile::Save(const std::string& bytes) {
    if (broken_ && !backupKept_) {
        if (!KeepBackup()) return Failed();
        backupKept_ = true;
    }
    return files_.WriteSafely(path_, bytes) || Failed();
}

bool ListFile::Failed() {
    error_ = files_.LastError();
    return false;
}

}  // namespace brevix
