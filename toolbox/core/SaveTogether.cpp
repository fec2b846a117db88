#include "toolbox/core/SaveTogether.h"

namespace toolbox {
namespace {

// A target as it was before the save.
struct Earlier {
    std::optional<unsigned> attributes;  // nothing: there was no such file
    std::string bytes;
};

// Keeps the cause of the failing call while what was made is cleaned away.
struct KeepError {
    explicit KeepError(FileSystem& fs) : fs(fs), error(fs.LastError()) {}
    ~KeepError() { fs.NoteError(error); }
    FileSystem& fs;
    unsigned long error;
};

// Removes a temporary file of ours, whatever attributes it was given.
void RemoveOurs(FileSystem& fs, const std::wstring& temporary) {
    if (temporary.empty() || !fs.Exists(temporary)) return;
    fs.MakeWritable(temporary);
    fs.Delete(temporary);
}

// The content in a temporary file of its own beside the target, with its attributes, flushed;
// its path goes to temporary.
bool Prepare(FileSystem& fs, const std::wstring& target, const std::string& bytes, unsigned attributes,
             std::wstring& temporary) {
    auto out = fs.CreateTemporaryFor(target, temporary);
    if (!out) return temporary.clear(), false;
    const bool written = out->Write(bytes.data(), bytes.size()) == bytes.size();
    if (out->Close() && written && (attributes == 0 || fs.SetAttributes(temporary, attributes))) return true;
    KeepError keep(fs);
    RemoveOurs(fs, temporary);
    temporary.clear();
    return false;
}

// Replaces the target by the temporary file, or deletes it when there is none. A read-only
// target loses the attribute just before and gets it back when that fails.
bool Put(FileSystem& fs, const std::wstring& target, const std::wstring& temporary) {
    const auto attributes = fs.Attributes(target);
    if (!attributes) return temporary.empty() || fs.Replace(temporary, target);
    const bool readOnly = (*attributes & kReadOnly) != 0;
    if (readOnly && !fs.SetAttributes(target, *attributes & ~kReadOnly)) return false;
    if (temporary.empty() ? fs.Delete(target) : fs.Replace(temporary, target)) return true;
    KeepError keep(fs);
    if (readOnly) fs.SetAttributes(target, *attributes);
    return false;
}

bool PutBack(FileSystem& fs, const std::wstring& target, const Earlier& earlier) {
    if (!earlier.attributes) return Put(fs, target, {});
    std::wstring temporary;
    if (!Prepare(fs, target, earlier.bytes, *earlier.attributes, temporary)) return false;
    if (Put(fs, target, temporary)) return true;
    RemoveOurs(fs, temporary);
    return false;
}

}  // namespace

SaveTogetherResult SaveTogether(FileSystem& fs, const std::vector<FileChange>& changes) {
    SaveTogetherResult result;
    std::vector<Earlier> earlier;
    std::vector<std::wstring> temporaries(changes.size());  // ours; empty where the file goes
    auto removeTemporaries = [&] {
        KeepError keep(fs);
        for (const std::wstring& temporary : temporaries) RemoveOurs(fs, temporary);
    };
    for (std::size_t i = 0; i < changes.size() && !result.failed; ++i) {
        const FileChange& change = changes[i];
        Earlier before{fs.Attributes(change.path), {}};
        bool ready = !before.attributes || !(*before.attributes & kFolderAttribute) || fs.NoteError(kErrorAccessDenied);
        if (ready && before.attributes) {
            auto bytes = fs.ReadWhole(change.path);
            ready = bytes.has_value();
            if (ready) before.bytes = std::move(*bytes);
        }
        if (ready && change.bytes) ready = Prepare(fs, change.path, *change.bytes, change.attributes, temporaries[i]);
        if (!ready) result.failed = i;
        earlier.push_back(std::move(before));
    }
    if (!result.failed) {
        for (std::size_t i = 0; i < changes.size(); ++i) {
            if (Put(fs, changes[i].path, temporaries[i])) {
                temporaries[i].clear();  // it is the target now
                continue;
            }
            result.failed = i;
            KeepError keep(fs);
            for (std::size_t done = i; done-- > 0;)
                if (!PutBack(fs, changes[done].path, earlier[done]))
                    result.notPutBack.insert(result.notPutBack.begin(), done);
            break;
        }
    }
    removeTemporaries();
    if (result.failed) result.error = fs.LastError();
    return result;
}

}  // namespace toolbox
