#include "ListFile.h"

namespace brevix {

std::string ListFile::Load() {
    std::string bytes;
    broken_ = files_.Read(path_, bytes) == ReadState::Broken;
    return bytes;
}

bool ListFile::Save(const std::string& bytes) {
    if (broken_ && !backupKept_) {
        if (!files_.Copy(path_, backupPath_)) return false;
        backupKept_ = true;
    }
    return files_.Replace(path_, bytes);
}

}  // namespace brevix
