#include "msdos-sys-options/core/SaveFiles.h"

#include "msdos-sys-options/core/Texts.h"
#include "msdos-sys-options/core/ZuzzoBatch.h"
#include "platform/codes/MsgBoxCodes.h"
#include "toolbox/core/SaveTogether.h"

#include <utility>
#include <vector>

namespace vortel {

using namespace platform;

// MSDOS.SYS, the start batch and the start file change together or not at all: a machine told
// to start at the prompt with nothing there to call Windows is worse off than with the old files.
std::optional<std::wstring> SaveFiles(const Places& places, const std::wstring& msdosSysPath, const OptionTexts& texts,
                                      bool zuzzo, toolbox::FileCause& cause) {
    toolbox::FileSystem& fs = *places.files;
    auto failed = [&](const std::wstring& path) {
        return SaveFailed(path, cause.Cause(fs.LastError(), places.Physical(path)));
    };
    // The file as it is now, every key set in memory, then written in one piece.
    const auto current = fs.ReadWhole(places.Physical(msdosSysPath));
    if (!current) return failed(msdosSysPath);
    if (!IsTextFile(*current)) return SaveFailed(msdosSysPath, NoTextFile(msdosSysPath));
    std::vector<std::wstring> paths{msdosSysPath};
    std::vector<toolbox::FileChange> changes{
        {places.Physical(msdosSysPath), WriteOptionTexts(*current, texts), kSystemFileAttributes}};
    auto change = [&](const std::wstring& path, std::optional<std::string> bytes, unsigned attributes) {
        paths.push_back(path);
        changes.push_back({places.Physical(path), std::move(bytes), attributes});
    };
    if (zuzzo)
        change(kZuzzoPath, ZuzzoBatchText(), 0);
    else if (places.HasFile(kZuzzoPath, false))
        change(kZuzzoPath, std::nullopt, 0);
    // A start file keeps its attributes; a hidden one is rewritten too.
    const std::wstring autoexec = places.Physical(kAutoexecPath);
    const auto attributes = fs.Attributes(autoexec);
    const bool exists = attributes && !(*attributes & toolbox::kFolderAttribute);
    const auto old = exists ? fs.ReadWhole(autoexec) : std::optional<std::string>("");
    if (!old) return failed(kAutoexecPath);
    change(kAutoexecPath, PlantZuzzoIntoAutoexec(*old, zuzzo), exists ? *attributes : 0);
    const toolbox::SaveTogetherResult result = toolbox::SaveTogether(fs, changes);
    if (result.Saved()) return std::nullopt;
    if (result.planFailed) {
        const std::wstring plan = toolbox::SavePlanPathFor(msdosSysPath);
        return result.error == toolbox::kErrorFileExists
                   ? PlanNameTaken(plan)
                   : PlanNotWritten(plan, cause.Cause(result.error, places.Physical(plan)));
    }
    const std::wstring& path = paths[*result.failed];
    const std::wstring why = cause.Cause(result.error, result.errorFile);
    std::vector<std::wstring> changed;
    for (size_t i : result.notPutBack) changed.push_back(paths[i]);
    return changed.empty() ? SaveFailed(path, why) : PartlySaved(path, why, changed);
}

std::optional<Notice> MendStoppedSave(const Places& places, const std::wstring& msdosSysPath,
                                      toolbox::FileCause& cause) {
    // The three files a save changes together; the record lies beside MSDOS.SYS.
    const std::vector<std::wstring> targets = {places.Physical(msdosSysPath), places.Physical(kZuzzoPath),
                                               places.Physical(kAutoexecPath)};
    toolbox::MendResult mended = toolbox::MendStoppedSave(*places.files, targets);
    auto logical = [&](const std::wstring& physical) { return places.Logical(physical, msdosSysPath[0]); };
    const std::wstring record = logical(toolbox::SavePlanPathFor(targets.front()));
    switch (mended.outcome) {
    case toolbox::Mended::Nothing: break;
    case toolbox::Mended::Finished: return Notice{kStoppedSaveFinished, vbInformation};
    case toolbox::Mended::PutBack: return Notice{kStoppedSavePutBack, vbInformation};
    case toolbox::Mended::Damaged: return Notice{StoppedSaveRecordDamaged(record), vbCritical};
    case toolbox::Mended::Foreign: return Notice{StoppedSaveRecordForeign(record), vbCritical};
    case toolbox::Mended::Changed:
        for (toolbox::ContentPlace* place : {&mended.earlier, &mended.fresh}) place->copy = logical(place->copy);
        return Notice{StoppedSaveFileChanged(logical(mended.file), mended.earlier, mended.fresh, record), vbCritical};
    case toolbox::Mended::Failed:
        return Notice{StoppedSaveNotMended(logical(mended.file), cause.Cause(mended.error, mended.file)), vbCritical};
    }
    return std::nullopt;
}

}  // namespace vortel
