#include "toolbox/testing/MemoryFileSystem.h"

#include "toolbox/core/TextCase.h"

#include <algorithm>
#include <cstring>

namespace toolbox::testing {
namespace {

bool IsRoot(const std::wstring& path) { return path.size() == 3 && path[1] == L':' && path[2] == L'\\'; }

std::wstring Trimmed(std::wstring path) {
    if (path.size() > 3 && path.back() == L'\\') path.pop_back();
    return path;
}

std::wstring ParentOf(const std::wstring& path) {
    const std::size_t slash = path.rfind(L'\\');
    if (slash == std::wstring::npos || IsRoot(path)) return L"";
    if (slash == 2 && path[1] == L':') return path.substr(0, 3);
    return path.substr(0, slash);
}

std::wstring NameOf(const std::wstring& path) { return path.substr(path.rfind(L'\\') + 1); }

// The folder's path as the start of the paths below it.
std::wstring FolderPrefix(const std::wstring& folder) {
    std::wstring prefix = Trimmed(folder);
    if (!prefix.empty() && prefix.back() != L'\\') prefix += L'\\';
    return prefix;
}

std::wstring RootOf(const std::wstring& path) { return path.size() >= 3 && path[1] == L':' ? path.substr(0, 3) : L""; }

class MemoryInput : public InputFile {
public:
    MemoryInput(MemoryFileSystem& fs, std::wstring path, std::string content)
        : fs_(fs), path_(std::move(path)), content_(std::move(content)) {}
    std::uint64_t Length() const override { return content_.size(); }
    std::int64_t Read(char* buffer, std::size_t size) override {
        std::size_t n = std::min(size, content_.size() - position_);
        // A read stops before the failing part; the next one fails.
        if (const auto from = fs_.ReadFailsFrom(path_); from && n > 0) {
            if (position_ >= *from) return fs_.Fails(kReadOp, path_, position_ + n) ? -1 : 0;
            n = static_cast<std::size_t>(std::min<std::uint64_t>(n, *from - position_));
        }
        std::memcpy(buffer, content_.data() + position_, n);
        position_ += n;
        return static_cast<std::int64_t>(n);
    }
    bool ReadAt(std::uint64_t position, char* buffer, std::size_t size) override {
        if (position + size > content_.size() || fs_.Fails(kReadOp, path_, position + size)) return false;
        std::memcpy(buffer, content_.data() + position, size);
        position_ = static_cast<std::size_t>(position + size);
        return true;
    }

private:
    MemoryFileSystem& fs_;
    std::wstring path_;
    std::string content_;
    std::size_t position_ = 0;
};

class MemoryOutput : public OutputFile {
public:
    MemoryOutput(MemoryFileSystem& fs, std::wstring path) : fs_(fs), path_(std::move(path)) {}
    std::size_t Write(const char* data, std::size_t size) override {
        // The file on the disk in the drive now: gone when the disk was changed.
        MemoryNode* file = fs_.Find(path_);
        if (!file || file->folder) return 0;
        std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(size, fs_.Room(path_)));
        if (count < size) fs_.NoteError(kErrorDiskFull);
        if (fs_.Fails(kWriteOp, path_)) count /= 2;
        file->content.append(data, count);
        file->modified = fs_.Tick();
        return count;
    }
    bool Close() override { return !fs_.Fails(kCloseOp, path_); }

private:
    MemoryFileSystem& fs_;
    std::wstring path_;
};

}  // namespace

bool PathLike(const std::wstring& pattern, const std::wstring& path) {
    const std::wstring p = FoldCase(pattern), text = FoldCase(path);
    // Each piece between the stars in its order; the first at the start, the last at the end.
    std::size_t at = 0, from = 0;
    for (;;) {
        const std::size_t star = p.find(L'*', from);
        const std::wstring piece = p.substr(from, star == std::wstring::npos ? std::wstring::npos : star - from);
        if (star == std::wstring::npos)
            return from == 0 ? text == piece : text.size() >= at + piece.size() && text.ends_with(piece);
        if (from == 0) {
            if (!text.starts_with(piece)) return false;
            at = piece.size();
        } else {
            const std::size_t found = text.find(piece, at);
            if (found == std::wstring::npos) return false;
            at = found + piece.size();
        }
        from = star + 1;
    }
}

std::wstring MemoryFileSystem::Key(const std::wstring& path) const {
    const std::wstring trimmed = Trimmed(path);
    return names_ == NameCase::Insensitive ? FoldCase(trimmed) : trimmed;
}

bool MemoryFileSystem::Hits(const std::wstring& pattern, const std::wstring& path) const {
    if (pattern.find(L'*') == std::wstring::npos) return Key(pattern) == Key(path);
    return PathLike(Trimmed(pattern), Trimmed(path));
}

MemoryNode& MemoryFileSystem::Put(MemoryNode node) {
    Entry& entry = nodes_[Key(node.path)];
    entry = Entry{std::move(node), nextOrder_++};
    return entry.node;
}

void MemoryFileSystem::AddFolder(const std::wstring& path) {
    const std::wstring p = Trimmed(path);
    if (p.empty() || IsRoot(p) || Find(p)) return;
    AddFolder(ParentOf(p));
    Put({p, true, {}, {}, 0, std::nullopt});
}

void MemoryFileSystem::AddFile(const std::wstring& path, const std::string& content, FileTime modified,
                               unsigned attributes) {
    AddFolder(ParentOf(path));
    if (MemoryNode* existing = Find(path)) {
        existing->content = content;
        existing->modified = modified;
        existing->attributes = attributes;
        existing->size.reset();
        return;
    }
    Put({path, false, content, modified, attributes, std::nullopt});
}

void MemoryFileSystem::AddSizedFile(const std::wstring& path, std::uint64_t size, FileTime modified) {
    AddFile(path, {}, modified);
    Find(path)->size = size;
}

MemoryNode* MemoryFileSystem::Find(const std::wstring& path) {
    auto it = nodes_.find(Key(path));
    return it == nodes_.end() ? nullptr : &it->second.node;
}

const MemoryNode* MemoryFileSystem::Find(const std::wstring& path) const {
    auto it = nodes_.find(Key(path));
    return it == nodes_.end() ? nullptr : &it->second.node;
}

std::string MemoryFileSystem::Content(const std::wstring& path) const {
    const MemoryNode* node = Find(path);
    return node && !node->folder ? node->content : "<missing>";
}

std::vector<std::wstring> MemoryFileSystem::Paths(const std::wstring& pattern) const {
    std::vector<std::wstring> paths;
    for (const auto& [key, entry] : nodes_)
        if (!entry.node.folder && PathLike(pattern, entry.node.path)) paths.push_back(entry.node.path);
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::set<std::wstring> MemoryFileSystem::Names(const std::wstring& folder) const {
    std::set<std::wstring> names;
    const std::wstring key = Key(folder);
    for (const auto& [k, entry] : nodes_)
        if (Key(ParentOf(entry.node.path)) == key) names.insert(NameOf(entry.node.path));
    return names;
}

bool MemoryFileSystem::IsBelow(const std::wstring& path, const std::wstring& folder) const {
    const std::wstring prefix = FolderPrefix(Key(folder));
    return Key(path).starts_with(prefix) && Key(path).size() > prefix.size();
}

std::map<std::wstring, std::string> MemoryFileSystem::Files(const std::wstring& folder) const {
    std::map<std::wstring, std::string> files;
    const std::size_t prefix = FolderPrefix(folder).size();
    for (const auto& [key, entry] : nodes_)
        if (!entry.node.folder && IsBelow(entry.node.path, folder))
            files[entry.node.path.substr(prefix)] = entry.node.content;
    return files;
}

void MemoryFileSystem::SetDrive(const std::wstring& root, DriveKind kind, std::uint64_t capacity) {
    drives_[Key(root)] = {kind, capacity};
}

void MemoryFileSystem::SetCapacity(const std::wstring& root, std::uint64_t capacity) {
    drives_[Key(root)].capacity = capacity;
}

std::uint64_t MemoryFileSystem::Used(const std::wstring& root) const {
    std::uint64_t used = 0;
    for (const auto& [key, entry] : nodes_)
        if (!entry.node.folder && IsBelow(entry.node.path, root)) used += entry.node.content.size();
    return used;
}

std::uint64_t MemoryFileSystem::Room(const std::wstring& path) const {
    const std::wstring root = RootOf(path);
    auto drive = drives_.find(Key(root));
    if (root.empty() || drive == drives_.end() || drive->second.capacity == UINT64_MAX) return UINT64_MAX;
    return drive->second.capacity - std::min(drive->second.capacity, Used(root));
}

std::map<std::wstring, std::string> MemoryFileSystem::TakeDisk(const std::wstring& root) {
    auto files = Files(root);
    std::erase_if(nodes_, [&](const auto& item) { return IsBelow(item.second.node.path, root); });
    return files;
}

FileTime MemoryFileSystem::Tick() {
    const std::uint64_t s = ++seconds_;
    return {2002,
            1,
            static_cast<int>(1 + s / 86400 % 28),
            static_cast<int>(s / 3600 % 24),
            static_cast<int>(s / 60 % 60),
            static_cast<int>(s % 60)};
}

void MemoryFileSystem::Fail(unsigned operations, const std::wstring& path, int times, std::uint64_t from,
                            unsigned long error) {
    failures_.push_back({operations, path, times, from, error});
}

bool MemoryFileSystem::Fails(unsigned operation, const std::wstring& path, std::uint64_t position) {
    for (Failure& failure : failures_) {
        if (!(failure.operations & operation) || failure.times == 0 || position <= failure.from) continue;
        if (!failure.path.empty() && !Hits(failure.path, path)) continue;
        if (failure.times > 0) --failure.times;
        NoteError(failure.error);
        return true;
    }
    return false;
}

std::optional<std::uint64_t> MemoryFileSystem::ReadFailsFrom(const std::wstring& path) const {
    std::optional<std::uint64_t> from;
    for (const Failure& failure : failures_)
        if ((failure.operations & kReadOp) && failure.times != 0 && (failure.path.empty() || Hits(failure.path, path)))
            from = std::min(from.value_or(UINT64_MAX), failure.from);
    return from;
}

bool MemoryFileSystem::Writable(const MemoryNode* node, const std::wstring& path) {
    if (node && (node->folder || (node->attributes & kReadOnly))) return NoteError(kErrorAccessDenied);
    return ParentExists(path) || NoteError(kErrorPathNotFound);
}

bool MemoryFileSystem::ParentExists(const std::wstring& path) const {
    const std::wstring parent = ParentOf(Trimmed(path));
    if (parent.empty() || IsRoot(parent)) return true;
    const MemoryNode* node = Find(parent);
    return node && node->folder;
}

std::optional<FileFacts> MemoryFileSystem::Inspect(const std::wstring& path) {
    ++inspections;
    const MemoryNode* node = Find(path);
    if (!node || Fails(kInspectOp, path)) return std::nullopt;
    return FileFacts{node->folder, node->folder ? 0 : node->size.value_or(node->content.size()), node->modified,
                     *Attributes(path)};
}

std::optional<unsigned> MemoryFileSystem::Attributes(const std::wstring& path) {
    const std::wstring p = Trimmed(path);
    if (IsRoot(p)) return kFolderAttribute;
    const MemoryNode* node = Find(p);
    if (p.empty() || !node) return std::nullopt;
    return node->attributes | (node->folder ? kFolderAttribute : 0u);
}

std::optional<std::wstring> MemoryFileSystem::StoredName(const std::wstring& path) {
    const MemoryNode* node = Find(path);
    if (!node) return std::nullopt;
    return NameOf(node->path);
}

bool MemoryFileSystem::ListFolder(const std::wstring& folder, std::vector<FolderEntry>& entries) {
    ++listings;
    entries.clear();
    const std::wstring p = Trimmed(folder);
    if (!IsRoot(p) && !IsFolder(p)) return false;
    if (Fails(kListOp, p)) return false;
    const std::wstring key = Key(p);
    std::vector<const Entry*> found;
    for (const auto& [k, entry] : nodes_)
        if (Key(ParentOf(entry.node.path)) == key) found.push_back(&entry);
    std::sort(found.begin(), found.end(), [](const Entry* a, const Entry* b) { return a->order < b->order; });
    for (const Entry* entry : found) {
        const MemoryNode& node = entry->node;
        FolderEntry listed{NameOf(node.path), node.folder, *Attributes(node.path), std::nullopt, std::nullopt};
        // What cannot be inspected is not in the listing either.
        const bool hidden = std::any_of(failures_.begin(), failures_.end(), [&](const Failure& f) {
            return (f.operations & kInspectOp) && f.times != 0 && !f.path.empty() && Hits(f.path, node.path);
        });
        if (!node.folder && !hidden) {
            listed.modified = node.modified;
            listed.size = node.size.value_or(node.content.size());
        }
        entries.push_back(std::move(listed));
    }
    return true;
}

DriveKind MemoryFileSystem::KindOfDrive(const std::wstring& root) {
    auto drive = drives_.find(Key(RootOf(root)));
    return drive == drives_.end() ? DriveKind::Fixed : drive->second.kind;
}

std::unique_ptr<InputFile> MemoryFileSystem::OpenRead(const std::wstring& path) {
    const MemoryNode* node = Find(path);
    // As Windows: a folder does not open as a file.
    if (!node) return NoteError(ParentExists(path) ? kErrorFileNotFound : kErrorPathNotFound), nullptr;
    if (node->folder) return NoteError(kErrorAccessDenied), nullptr;
    if (Fails(kOpenOp, path)) return nullptr;
    return std::make_unique<MemoryInput>(*this, node->path, node->content);
}

std::unique_ptr<OutputFile> MemoryFileSystem::Create(const std::wstring& path) { return Open(path); }

std::unique_ptr<OutputFile> MemoryFileSystem::Open(const std::wstring& path) {
    MemoryNode* node = Find(path);
    if (!Writable(node, path) || Fails(kCreateOp, path)) return nullptr;
    if (node) {
        node->content.clear();
        node->size.reset();
        node->modified = Tick();
    } else {
        node = &Put({Trimmed(path), false, {}, Tick(), 0, std::nullopt});
    }
    return std::make_unique<MemoryOutput>(*this, node->path);
}

std::unique_ptr<OutputFile> MemoryFileSystem::CreateNew(const std::wstring& path) {
    if (Find(path)) return NoteError(kErrorFileExists), nullptr;
    return Open(path);
}

bool MemoryFileSystem::CreateFolder(const std::wstring& path) {
    if (Find(path) || IsRoot(Trimmed(path)) || !ParentExists(path) || Fails(kCreateFolderOp, path)) return false;
    Put({Trimmed(path), true, {}, Tick(), 0, std::nullopt});
    return true;
}

bool MemoryFileSystem::CopyToNew(const std::wstring& source, const std::wstring& target) {
    const MemoryNode* from = Find(source);
    // The causes Windows gives: a missing source, a folder as the source, a missing folder, a
    // target that is there.
    if (!from) return NoteError(kErrorFileNotFound);
    if (from->folder) return NoteError(kErrorAccessDenied);
    if (!ParentExists(target)) return NoteError(kErrorPathNotFound);
    if (Find(target)) return NoteError(kErrorFileExists);
    if (Fails(kCopyOp, target)) return false;
    MemoryNode copy = *from;
    copy.path = Trimmed(target);
    Put(std::move(copy));
    return true;
}

bool MemoryFileSystem::Rename(const std::wstring& from, const std::wstring& to) {
    renames.emplace_back(from, to);
    return Move(from, to);
}

bool MemoryFileSystem::Move(const std::wstring& from, const std::wstring& to) {
    MemoryNode* node = Find(from);
    if (!node || !ParentExists(to) || Fails(kRenameOp, from) || Fails(kRenameOp, to)) return false;
    if (Key(from) == Key(to)) {
        if (!caseOnlyRenameIsNoOp) node->path = Trimmed(to);
        return true;
    }
    if (Find(to)) return NoteError(kErrorAlreadyExists);
    // The node and everything below it move to the new name.
    const std::wstring oldPrefix = Trimmed(node->path), newPrefix = Trimmed(to);
    std::vector<Entry> moved;
    for (auto it = nodes_.begin(); it != nodes_.end();) {
        if (Key(it->second.node.path) == Key(from) || IsBelow(it->second.node.path, from)) {
            moved.push_back(std::move(it->second));
            it = nodes_.erase(it);
        } else {
            ++it;
        }
    }
    for (Entry& entry : moved) {
        entry.node.path = newPrefix + entry.node.path.substr(oldPrefix.size());
        nodes_[Key(entry.node.path)] = std::move(entry);
    }
    return true;
}

bool MemoryFileSystem::Replace(const std::wstring& from, const std::wstring& to) {
    const MemoryNode* node = Find(from);
    const MemoryNode* old = Find(to);
    if (!node || node->folder || !Writable(old, to)) {
        renames.emplace_back(from, to);
        return node ? false : NoteError(kErrorFileNotFound);
    }
    if (old && Key(from) != Key(to)) {
        if (Fails(kRenameOp, from) || Fails(kRenameOp, to)) {
            renames.emplace_back(from, to);
            return false;
        }
        nodes_.erase(Key(to));
    }
    renames.emplace_back(from, to);
    return Move(from, to);
}

bool MemoryFileSystem::Delete(const std::wstring& path) {
    const MemoryNode* node = Find(path);
    if (!node) return NoteError(kErrorFileNotFound);
    if (!Writable(node, path) || Fails(kDeleteOp, path)) return false;
    nodes_.erase(Key(path));
    return true;
}

bool MemoryFileSystem::RemoveFolder(const std::wstring& path) {
    const MemoryNode* node = Find(path);
    // The causes Windows gives: nothing of that name, a file, a folder that still holds something.
    if (!node) return NoteError(kErrorFileNotFound);
    if (!node->folder) return NoteError(kErrorNotAFolder);
    if (std::any_of(nodes_.begin(), nodes_.end(),
                    [&](const auto& item) { return IsBelow(item.second.node.path, path); }))
        return NoteError(kErrorFolderNotEmpty);
    if (Fails(kDeleteOp, path)) return false;
    nodes_.erase(Key(path));
    return true;
}

bool MemoryFileSystem::SetAttributes(const std::wstring& path, unsigned attributes) {
    MemoryNode* node = Find(path);
    if (!node || Fails(kSetAttributesOp, path)) return false;
    node->attributes = attributes & ~kFolderAttribute;
    return true;
}

bool MemoryFileSystem::WriteSafely(const std::wstring& path, const std::string& bytes) {
    MemoryNode* node = Find(path);
    if (!Writable(node, path) || Fails(kCreateOp | kWriteOp | kRenameOp, path)) return false;
    if (!node) node = &Put({Trimmed(path), false, {}, {}, 0, std::nullopt});
    node->content = bytes;
    node->size.reset();
    node->modified = Tick();
    return true;
}

}  // namespace toolbox::testing
