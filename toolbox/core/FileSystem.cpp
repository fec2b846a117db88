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

bool FileSystem::CopySafely(const std::wstring& source, const std::wstring& target) {
    const std::wstring temporary = TemporaryPathFor(target);
    if (!RemoveStaleTemporary(target) || !CopyToNew(source, temporary)) return false;
    if (Replace(temporary, target)) return true;
    const unsigned long error = LastError();
    Delete(temporary);
    return NoteError(error);
}

bool FileSystem::RemoveStaleTemporary(const std::wstring& target) {
    const std::wstring temporary = TemporaryPathFor(target);
    const auto attributes = Attributes(temporary);
    if (!attributes) return true;
    if (*attributes & kFolderAttribute) return false;
    // A copy takes its source's attributes along; a read-only one would not go.
    return (!(*attributes & kReadOnly) || SetAttributes(temporary, 0)) && Delete(temporary);
}

std::unique_ptr<OutputFile> FileSystem::CreateTemporaryFor(const std::wstring& target, std::wstring& path) {
    if (!RemoveStaleTemporary(target)) return nullptr;
    path = TemporaryPathFor(target);
    return Create(path);
}

bool FileSystem::MakeWritable(const std::wstring& path) {
    const auto attributes = Attributes(path);
    if (!attributes) return false;
    return !(*attributes & kReadOnly) || SetAttributes(path, *attributes & ~kReadOnly);
}

}  // namespace toolbox
