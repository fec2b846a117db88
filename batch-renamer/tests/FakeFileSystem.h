#pragma once
// An in-memory file system that compares paths without regard to case, as Windows does.
#include "FileSystem.h"
#include "TextCase.h"

#include <map>
#include <set>

namespace pilko::testing_support {

class FakeFileSystem : public FileSystem {
public:
    struct File {
        std::wstring path;  // as spelled on disk
        FileFacts facts;
        bool hidden = false;
    };

    void AddFile(const std::wstring& path, uint64_t size = 0, FileStamp stamp = {2001, 2, 3, 4, 5, 6}, bool hidden = false) {
        files_[toolbox::FoldCase(path)] = {path, {false, size, stamp}, hidden};
    }
    void AddFolder(const std::wstring& path) { files_[toolbox::FoldCase(path)] = {path, {true, 0, {}}, false}; }
    // Renames of these sources fail.
    std::set<std::wstring> refuse;
    // Wine's quirk: a rename that changes only the case reports success and changes nothing.
    bool caseOnlyRenameIsNoOp = false;
    std::vector<std::pair<std::wstring, std::wstring>> renames;

    // The names on disk of one folder, spelled as stored.
    std::set<std::wstring> Names(const std::wstring& folder) const {
        std::set<std::wstring> names;
        for (const auto& [key, f] : files_)
            if (f.path.size() > folder.size() && toolbox::FoldCase(f.path.substr(0, folder.size())) == toolbox::FoldCase(folder) &&
                f.path.find(L'\\', folder.size()) == std::wstring::npos)
                names.insert(f.path.substr(folder.size()));
        return names;
    }

    std::optional<FileFacts> Inspect(const std::wstring& path) override {
        auto it = files_.find(toolbox::FoldCase(path));
        if (it == files_.end()) return std::nullopt;
        return it->second.facts;
    }
    std::vector<std::wstring> OrdinaryFileNames(const std::wstring& folder) override {
        ++listings;
        std::vector<std::wstring> names;
        for (const std::wstring& n : Names(folder)) {
            const File& f = files_.at(toolbox::FoldCase(folder + n));
            if (!f.facts.isFolder && !f.hidden) names.push_back(n);
        }
        return names;
    }
    bool Exists(const std::wstring& path) override { return files_.count(toolbox::FoldCase(path)) != 0; }
    bool Rename(const std::wstring& from, const std::wstring& to) override {
        renames.emplace_back(from, to);
        if (refuse.count(from)) return false;
        auto it = files_.find(toolbox::FoldCase(from));
        if (it == files_.end()) return false;
        if (toolbox::FoldCase(from) == toolbox::FoldCase(to)) {
            if (!caseOnlyRenameIsNoOp) it->second.path = to;
            return true;
        }
        if (files_.count(toolbox::FoldCase(to))) return false;
        File f = it->second;
        f.path = to;
        files_.erase(it);
        files_[toolbox::FoldCase(to)] = f;
        return true;
    }
    int listings = 0;

private:
    std::map<std::wstring, File> files_;
};

}  // namespace pilko::testing_support
