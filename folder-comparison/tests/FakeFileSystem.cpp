#include "FakeFileSystem.h"

#include <algorithm>
#include <utility>
#include <cstring>

namespace sondrak::fakes {
namespace {

std::wstring Trimmed(std::wstring path) {
    if (path.size() > 3 && path.back() == L'\\') path.pop_back();
    return path;
}

std::wstring ParentOf(const std::wstring& path) {
    const std::size_t slash = path.rfind(L'\\');
    return slash == std::wstring::npos ? L"" : path.substr(0, slash);
}

class FakeInput : public InputFile {
public:
    explicit FakeInput(std::string content) : content_(std::move(content)) {}
    std::int64_t Read(char* buffer, std::size_t size) override {
        const std::size_t n = std::min(size, content_.size() - pos_);
        std::memcpy(buffer, content_.data() + pos_, n);
        pos_ += n;
        return static_cast<std::int64_t>(n);
    }

private:
    std::string content_;
    std::size_t pos_ = 0;
};

}  // namespace

void FakeFileSystem::AddFolder(const std::wstring& path) {
    const std::wstring p = Trimmed(path);
    if (Find(p)) return;
    const std::wstring parent = ParentOf(p);
    if (parent.size() > 2) AddFolder(parent);
    nodes_.push_back({p, true, {}, {}});
}

void FakeFileSystem::AddFile(const std::wstring& path, const std::string& content, FileTime time) {
    AddFolder(ParentOf(path));
    if (FakeNode* existing = Find(path)) {
        existing->content = content;
        existing->time = time;
        return;
    }
    nodes_.push_back({path, false, content, time});
}

const FakeNode* FakeFileSystem::Find(const std::wstring& path) const {
    const std::wstring p = Trimmed(path);
    for (const FakeNode& node : nodes_)
        if (node.path == p) return &node;
    return nullptr;
}

FakeNode* FakeFileSystem::Find(const std::wstring& path) {
    return const_cast<FakeNode*>(std::as_const(*this).Find(path));
}

std::vector<std::wstring> FakeFileSystem::Paths() const {
    std::vector<std::wstring> paths;
    for (const FakeNode& node : nodes_)
        if (!node.folder) paths.push_back(node.path);
    std::sort(paths.begin(), paths.end());
    return paths;
}

bool FakeFileSystem::WriteFails(const std::wstring& path) {
    auto it = failingWrites.find(path);
    if (it == failingWrites.end() || it->second == 0) return false;
    if (it->second > 0) --it->second;
    return true;
}

bool FakeFileSystem::ParentExists(const std::wstring& path) const {
    const std::wstring parent = ParentOf(path);
    if (parent.size() <= 2) return true;  // drive
    const FakeNode* node = Find(parent);
    return node && node->folder;
}

bool FakeFileSystem::ListFolder(const std::wstring& folder, std::vector<FolderEntry>& entries) {
    ++listings;
    const std::wstring p = Trimmed(folder);
    if (unreadable.count(p)) return false;
    const FakeNode* self = Find(p);
    if (!(self && self->folder) && p.size() > 3) return false;
    entries.clear();
    entries.push_back({L".", true, {}, {}});
    entries.push_back({L"..", true, {}, {}});
    for (const FakeNode& node : nodes_)
        if (ParentOf(node.path) == p || (p.size() == 3 && ParentOf(node.path) + L"\\" == p)) {
            FolderEntry entry{node.path.substr(node.path.rfind(L'\\') + 1), node.folder, std::nullopt, std::nullopt};
            if (!node.folder && !unreadable.count(node.path)) {
                entry.modified = node.time;
                entry.size = node.content.size();
            }
            entries.push_back(std::move(entry));
        }
    return true;
}

std::optional<FileTime> FakeFileSystem::ModifiedTime(const std::wstring& path) {
    ++timeQueries;
    const FakeNode* node = Find(path);
    if (!node || node->folder || unreadable.count(path)) return std::nullopt;
    return node->time;
}

std::optional<std::uint64_t> FakeFileSystem::FileSize(const std::wstring& path) {
    ++sizeQueries;
    const FakeNode* node = Find(path);
    if (!node || node->folder || unreadable.count(path)) return std::nullopt;
    return node->content.size();
}

std::unique_ptr<InputFile> FakeFileSystem::OpenRead(const std::wstring& path) {
    const FakeNode* node = Find(path);
    if (!node || node->folder || unreadable.count(path)) return nullptr;
    return std::make_unique<FakeInput>(node->content);
}

bool FakeFileSystem::Exists(const std::wstring& path) { return Find(path) != nullptr; }

bool FakeFileSystem::IsFolder(const std::wstring& path) {
    const FakeNode* node = Find(path);
    return node && node->folder;
}

bool FakeFileSystem::CreateFolder(const std::wstring& path) {
    if (WriteFails(path) || Find(path) || !ParentExists(path)) return false;
    nodes_.push_back({path, true, {}, {}});
    return true;
}

bool FakeFileSystem::CopyToNew(const std::wstring& source, const std::wstring& target) {
    const FakeNode* from = Find(source);
    if (!from || from->folder || Find(target) || !ParentExists(target) || WriteFails(target)) return false;
    FakeNode copy = *from;
    copy.path = target;
    nodes_.push_back(copy);
    return true;
}

bool FakeFileSystem::Replace(const std::wstring& from, const std::wstring& to) {
    FakeNode* node = Find(from);
    if (!node || WriteFails(to)) return false;
    if (const FakeNode* old = Find(to)) {
        if (old->folder) return false;
        std::erase_if(nodes_, [&](const FakeNode& n) { return n.path == to; });
    }
    Find(from)->path = to;
    return true;
}

bool FakeFileSystem::Delete(const std::wstring& path) {
    const FakeNode* node = Find(path);
    if (!node || node->folder || WriteFails(path)) return false;
    std::erase_if(nodes_, [&](const FakeNode& n) { return n.path == path; });
    return true;
}

}  // namespace sondrak::fakes
