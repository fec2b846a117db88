#include "toolbox/core/FileSystem.h"

#include "toolbox/core/Paths.h"

namespace toolbox {

bool FileSystem::Exists(const std::wstring& path) { return Attributes(path).has_value(); }

bool FileSystem::IsFolder(const std::wstring& path) {
    const auto attributes = Attributes(path);
    return attributes && (*attributes & kFolderAttribute);
}

bool FileSystem::IsFile(const std::wstring& path) {
    const auto attributes = Attributes(path);
    return attributes && !(*attributes & kFolderAttribute);
}

std::optional<std::string> FileSystem::ReadWhole(const std::wstring& path) {
    // Larger than any file a program reads whole.
    constexpr std::uint64_t kLargest = 1u << 30;
    auto file = OpenRead(path);
    if (!file || file->Length() > kLargest) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(file->Length()), '\0');
    if (!bytes.empty() && !file->ReadAt(0, bytes.data(), bytes.size())) return std::nullopt;
    return bytes;
}

bool FileSystem::WriteWhole(const std::wstring& path, const std::string& bytes) {
    auto file = Create(path);
    if (!file) return false;
    const bool written = file->Write(bytes.data(), bytes.size()) == bytes.size();
    return file->Close() && written;
}

namespace {

// Names taken by others are passed over this many times before the creation counts as failed.
constexpr int kNameAttempts = 16;

// Makes something under a fresh temporary name beside the target until a name is free.
template <class Make>
auto UnderFreshName(FileSystem& fs, const std::wstring& target, std::wstring& path, Make make) {
    for (int attempt = 1;; ++attempt) {
        path = TemporaryPathFor(target, UniqueTemporaryPart());
        auto made = make(path);
        if (made || attempt == kNameAttempts) return made;
        const unsigned long error = fs.LastError();
        const bool taken = error == kErrorFileExists || fs.Exists(path);
        fs.NoteError(error);
        if (!taken) return made;  // failed for another cause, which the caller reads
    }
}

}  // namespace

std::unique_ptr<OutputFile> FileSystem::CreateTemporaryFor(const std::wstring& target, std::wstring& path) {
    return UnderFreshName(*this, target, path, [this](const std::wstring& name) { return CreateNew(name); });
}

bool FileSystem::CopyToTemporaryFor(const std::wstring& source, const std::wstring& target, std::wstring& path) {
    return UnderFreshName(*this, target, path,
                          [this, &source](const std::wstring& name) { return CopyToNew(source, name); });
}

bool FileSystem::MakeWritable(const std::wstring& path) {
    const auto attributes = Attributes(path);
    if (!attributes) return false;
    return !(*attributes & kReadOnly) || SetAttributes(path, *attributes & ~kReadOnly);
}

}  // namespace toolbox
