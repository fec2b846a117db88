#include "batch-renamer/core/NameCheck.h"

#include "batch-renamer/core/Texts.h"
#include "toolbox/core/TextCase.h"

#include <unordered_map>
#include <unordered_set>

namespace pilko {
namespace {

bool OnlyBlanks(const std::wstring& s) { return s.find_first_not_of(L' ') == std::wstring::npos; }

// The ordinary files of each folder, read once per pass: looking names up one by one
// costs a folder scan each under a case-insensitive file system emulation.
class FolderIndex {
public:
    explicit FolderIndex(FileSystem& fs) : fs_(fs) {}
    bool Contains(const std::wstring& folder, const std::wstring& name) {
        auto [it, fresh] = folders_.try_emplace(toolbox::FoldCase(folder));
        if (fresh)
            for (const std::wstring& n : OrdinaryFileNames(folder)) it->second.insert(toolbox::FoldCase(n));
        return it->second.count(toolbox::FoldCase(name)) != 0;
    }

private:
    // No folders, no hidden or system files.
    std::vector<std::wstring> OrdinaryFileNames(const std::wstring& folder) {
        std::vector<toolbox::FolderEntry> entries;
        std::vector<std::wstring> names;
        fs_.ListFolder(folder, entries);
        for (const auto& entry : entries)
            if (!(entry.attributes & (toolbox::kFolderAttribute | toolbox::kHidden | toolbox::kSystem)))
                names.push_back(entry.name);
        return names;
    }

    FileSystem& fs_;
    std::unordered_map<std::wstring, std::unordered_set<std::wstring>> folders_;
};

}  // namespace

NameChecks FillNewNameColumn(FileList& list, const MaskParse& mask, const NameRules& rules, FileSystem& fs,
                             Progress* progress) {
    NameChecks checks;
    auto& entries = list.Entries();
    if (!mask.ok) {
        for (FileEntry& e : entries) e.newName = kUnknownName;
        return checks;
    }
    if (progress && !entries.empty()) progress->Start(static_cast<int>(entries.size()));
    FolderIndex folders(fs);
    std::unordered_set<std::wstring> targets;
    int64_t position = 0;
    for (FileEntry& e : entries) {
        ++position;
        if (progress) progress->Set(static_cast<int>(position));
        e.newName = BuildNewName(mask.tokens, e.nameOnly, e.type, position, rules);
        if (!e.marked) continue;
        if (!e.newName.empty() && e.newName[0] == L'.') checks.noTypeOnlyNames = false;
        if (OnlyBlanks(e.newName)) checks.noBlankNames = false;
        // A change of case alone is no clash.
        if (toolbox::FoldCase(e.newName) != toolbox::FoldCase(e.oldName) && folders.Contains(e.folder, e.newName))
            checks.noClashWithFiles = false;
        if (!targets.insert(toolbox::FoldCase(e.folder + e.newName)).second) checks.namesUnique = false;
    }
    if (progress && !entries.empty()) progress->Set(0);
    return checks;
}

std::wstring FailedCheckText(const NameChecks& checks) {
    if (!checks.namesUnique) return kNamesNotUnique;
    if (!checks.noClashWithFiles) return kNamesClashWithFiles;
    if (!checks.noTypeOnlyNames) return kTypeOnlyNames;
    if (!checks.noBlankNames) return kBlankNames;
    return {};
}

Situation EvaluateSituation(const FileList& list, const MaskParse& mask, const NameChecks& checks) {
    Situation s;
    const bool filled = !list.Empty();
    // A wrong mask keeps its message; the pass clears every other status text.
    s.statusText = mask.error != kNoError ? MaskErrorText(mask.error) : L"";
    if (mask.ok && filled) s.statusText = FailedCheckText(checks);
    s.renameAllowed = mask.ok && filled && checks.AllPassed();
    if (s.renameAllowed) s.statusText = RenameHintText();
    const size_t marked = list.MarkedCount();
    s.countText = MarkedCountText(marked, list.Count());
    if (marked > 0) {
        s.moveDownEnabled = !list.Entries().back().marked;
        s.moveUpEnabled = !list.Entries().front().marked;
    }
    return s;
}

}  // namespace pilko
