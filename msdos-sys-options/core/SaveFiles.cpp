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
    // The file as it is now, every key set in memory, then written in one piece.
    const auto current = fs.ReadWhole(places.Physical(msdosSysPath));
    if (!current || !IsTextFile(*current)) return SaveFailed(msdosSysPath);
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
    if (!old) return SaveFailed(kAutoexecPath);
    change(kAutoexecPath, PlantZuzzoIntoAutoexec(*old, zuzzo), exists ? *attributes : 0);
    const toolbox::SaveTogetherResult result = toolbox::SaveTogether(fs, changes);
    if (result.Saved()) return std::nullopt;
    if (result.planFailed) {
        const std::wstring plan = toolbox::SavePlanPathFor(msdosSysPath);
        return result.error == toolbox::kErrorFileExists
                   ? PlanNameTaken(plan)
                   : PlanNotWritten(plan, cause.Cause(result.error, places.Physical(plan)));
    }
    std::vector<std::wstring> changed;
    for (size_t i : result.notPutBack) changed.push_back(paths[i]);
    return changed.empty() ? SaveFailed(paths[*result.failed]) : PartlySaved(paths[*result.failed], changed);
}

std::optional<Notice> MendStoppedSave(const Places& places, const std::wstring& msdosSysPath,
                                      toolbox::FileCause& cause) {
    const toolbox::MendResult mended = toolbox::MendStoppedSave(*places.files, places.Physical(msdosSysPath));
    switch (mended.outcome) {
    case toolbox::Mended::Nothing: break;
    case toolbox::Mended::Finished: return Notice{kStoppedSaveFinished, vbInformation};
    case toolbox::Mended::PutBack: return Notice{kStoppedSavePutBack, vbInformation};
    case toolbox::Mended::Failed:
        return Notice{StoppedSaveNotMended(places.Logical(mended.failedFile, msdosSysPath[0]),
                                           cause.Cause(mended.error, mended.failedFile)),
                      vbCritical};
    }
    return std::nullopt;
}

}  // namespace vortel
