#include "file-splitter/tests/CapacityLimit.h"

#include <algorithm>
#include <cwchar>

namespace trenzo::fakes {
namespace {

class LimitedTarget : public toolbox::OutputFile {
public:
    LimitedTarget(std::unique_ptr<toolbox::OutputFile> file, std::uint64_t room)
        : file_(std::move(file)), room_(room) {}
    std::size_t Write(const char* data, std::size_t size) override {
        const auto allowed = static_cast<std::size_t>(std::min<std::uint64_t>(size, room_));
        const std::size_t written = allowed == 0 ? 0 : file_->Write(data, allowed);
        room_ -= written;
        return written;
    }
    bool Close() override { return file_->Close(); }

private:
    std::unique_ptr<toolbox::OutputFile> file_;
    std::uint64_t room_;
};

}  // namespace

std::unique_ptr<toolbox::OutputFile> CapacityLimitedFiles::Create(const std::wstring& path) {
    const std::wstring root = path.substr(0, root_.size());
    if (_wcsicmp(root.c_str(), root_.c_str()) != 0) return Win32FileSystem::Create(path);
    std::vector<toolbox::FolderEntry> entries;
    ListFolder(root, entries);
    std::uint64_t used = 0;
    for (const auto& entry : entries) {
        if (root + entry.name == path) continue;  // emptied by the creation
        used += entry.size.value_or(0);
    }
    auto file = Win32FileSystem::Create(path);
    if (!file) return nullptr;
    return std::make_unique<LimitedTarget>(std::move(file), capacity_ - std::min(capacity_, used));
}

}  // namespace trenzo::fakes
