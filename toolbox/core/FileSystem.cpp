#include "toolbox/core/FileSystem.h"

#include "platform/files/TemporaryName.h"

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
    if (!file) return std::nullopt;
    if (file->Length() > kLargest) return NoteError(0), std::nullopt;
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

bool FileSystem::NameTaken(const std::wstring& path) {
    ErrorKept kept(*this);  // the cause of the failure stays for the caller
    return kept.error == kErrorFileExists || Exists(path);
}

std::unique_ptr<OutputFile> FileSystem::CreateTemporaryFor(const std::wstring& target, std::wstring& path) {
    return platform::MakeUnderFreshName(
        target, path, [this](const std::wstring& name) { return CreateNew(name); },
        [this](const std::wstring& name) { return NameTaken(name); });
}

bool FileSystem::CopyToTemporaryFor(const std::wstring& source, const std::wstring& target, std::wstring& path) {
    return platform::MakeUnderFreshName(
        target, path, [this, &source](const std::wstring& name) { return CopyToNew(source, name); },
        [this](const std::wstring& name) { return NameTaken(name); });
}

bool FileSystem::CopySafely(const std::wstring& source, const std::wstring& target) {
    std::wstring temporary;
    if (!CopyToTemporaryFor(source, target, temporary)) return false;
    if (Replace(temporary, target)) return true;
    // The copy is ours and goes, read-only as its source or not; the cause stays the replacement's.
    RemoveOwn(temporary);
    return false;
}

bool FileSystem::RemoveOwn(const std::wstring& path) {
    ErrorKept kept(*this);
    MakeWritable(path);
    return Delete(path);
}

bool FileSystem::MakeWritable(const std::wstring& path) {
    const auto attributes = Attributes(path);
    if (!attributes) return false;
    return !(*attributes & kReadOnly) || SetAttributes(path, *attributes & ~kReadOnly);
}

}  // namespace toolbox
