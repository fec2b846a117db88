#include "toolbox/core/SaveTogether.h"

#include "toolbox/core/Paths.h"

namespace toolbox {
namespace {

// A target as it was before the save.
struct Earlier {
    std::optional<unsigned> attributes;  // nothing: there was no such file
    std::string bytes;
};

// The content under the target's temporary name with its attributes, flushed.
bool Prepare(FileSystem& fs, const std::wstring& target, const std::string& bytes, unsigned attributes) {
    std::wstring temporary;
    auto out = fs.CreateTemporaryFor(target, temporary);
    if (!out) return false;
    const bool written = out->Write(bytes.data(), bytes.size()) == bytes.size();
    if (out->Close() && written && (attributes == 0 || fs.SetAttributes(temporary, attributes))) return true;
    fs.RemoveStaleTemporary(target);
    return false;
}

// Replaces the target by its temporary file, or deletes it when there is none. A read-only
// target loses the attribute just before and gets it back when that fails.
bool Put(FileSystem& fs, const std::wstring& target, bool replace) {
    const auto attributes = fs.Attributes(target);
    if (!attributes) return !replace || fs.Replace(TemporaryPathFor(target), target);
    const bool readOnly = (*attributes & kReadOnly) != 0;
    if (readOnly && !fs.SetAttributes(target, *attributes & ~kReadOnly)) return false;
    if (replace ? fs.Replace(TemporaryPathFor(target), target) : fs.Delete(target)) return true;
    if (readOnly) fs.SetAttributes(target, *attributes);
    return false;
}

bool PutBack(FileSystem& fs, const std::wstring& target, const Earlier& earlier) {
    if (!earlier.attributes) return Put(fs, target, false);
    return Prepare(fs, target, earlier.bytes, *earlier.attributes) && Put(fs, target, true);
}

}  // namespace

SaveTogetherResult SaveTogether(FileSystem& fs, const std::vector<FileChange>& changes) {
    SaveTogetherResult result;
    std::vector<Earlier> earlier;
    auto removeTemporaries = [&] {
        for (const FileChange& change : changes) fs.RemoveStaleTemporary(change.path);
    };
    for (std::size_t i = 0; i < changes.size() && !result.failed; ++i) {
        const FileChange& change = changes[i];
        Earlier before{fs.Attributes(change.path), {}};
        bool ready = !before.attributes || !(*before.attributes & kFolderAttribute);
        if (ready && before.attributes) {
            auto bytes = fs.ReadWhole(change.path);
            ready = bytes.has_value();
            if (ready) before.bytes = std::move(*bytes);
        }
        if (ready && change.bytes) ready = Prepare(fs, change.path, *change.bytes, change.attributes);
        if (!ready) result.failed = i;
        earlier.push_back(std::move(before));
    }
    if (result.failed) {
        removeTemporaries();
        return result;
    }
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (Put(fs, changes[i].path, changes[i].bytes.has_value())) continue;
        result.failed = i;
        for (std::size_t done = i; done-- > 0;)
            if (!PutBack(fs, changes[done].path, earlier[done]))
                result.notPutBack.insert(result.notPutBack.begin(), done);
        break;
    }
    removeTemporaries();
    return result;
}

}  // namespace toolbox
