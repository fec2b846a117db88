#include "context-menu-editor/core/ExportScript.h"

#include "context-menu-editor/core/InfScript.h"
#include "context-menu-editor/core/QuoteTidying.h"
#include "context-menu-editor/core/ShortName.h"
#include "context-menu-editor/core/Texts.h"
#include "context-menu-editor/core/TypeList.h"
#include "platform/codes/MsgBoxCodes.h"
#include "toolbox/core/Blanks.h"
#include "toolbox/core/FileCause.h"
#include "toolbox/core/TextCase.h"

#include <memory>

namespace ruvon {

namespace {

constexpr int kQuestion = platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2;
constexpr int kError = platform::vbOKOnly | platform::vbCritical;

std::wstring ObjectOf(const ExportInput& input) {
    switch (input.choice) {
    case ObjectChoice::Drives: return L"DRIVE";
    case ObjectChoice::Folders: return L"FOLDER";
    case ObjectChoice::FileType: break;
    }
    return TypeOfItem(input.typeItem);
}

struct NameProbe {
    std::wstring shortPath{};   // empty when there is none
    std::wstring listedName{};  // the name as the file system lists it
    // False when the file was not there and could not be created; error tells why.
    bool creatable = true;
    unsigned long error = 0;
};

// The file system gives a short form only for a file that exists: a new file is created for the
// question and removed again; one that was there is left untouched.
NameProbe ProbeName(const ExportParts& parts, const std::wstring& path) {
    toolbox::FileSystem& files = parts.files;
    const std::unique_ptr<toolbox::OutputFile> made = files.CreateNew(path);
    if (!made && files.LastError() != toolbox::kErrorFileExists)
        return {.creatable = false, .error = files.LastError()};
    if (made) made->Close();
    NameProbe probe{.shortPath = parts.shortNames.ShortPath(path), .listedName = files.StoredName(path).value_or(L"")};
    if (made) files.Delete(path);
    return probe;
}

// Puts the companion into the script's folder, unless that is the program folder, which holds
// it already; an older one there is replaced. False with the file system's cause.
bool PlaceCompanion(const ExportParts& parts, const std::wstring& folder, std::wstring& target) {
    const std::wstring source = parts.programFolder + kCompanionName;
    target = folder + kCompanionName;
    const std::wstring sourceShort = parts.shortNames.ShortPath(source);
    if (!sourceShort.empty() && toolbox::FoldCase(sourceShort) == toolbox::FoldCase(parts.shortNames.ShortPath(target)))
        return true;
    return parts.files.CopySafely(source, target);
}

}  // namespace

ExportOutcome ExportScript(const ExportInput& input, const ExportParts& parts) {
    ExportBoxes& boxes = parts.boxes;
    // A backslash would split the verb's registry key in two.
    if (input.entryText.find(L'\\') != std::wstring::npos) {
        boxes.MsgBox(kBackslashInEntry, kError);
        return ExportOutcome::Stopped;
    }
    if (input.entryText.find(L'&') == std::wstring::npos && boxes.MsgBox(kNoHotkey, kQuestion) != platform::vbYes)
        return ExportOutcome::Stopped;

    std::wstring command = toolbox::TrimBlanks(input.command);
    if (command.find(kPlaceholder) == std::wstring::npos) {
        if (boxes.MsgBox(kNoPlaceholder, kQuestion) != platform::vbYes) return ExportOutcome::Stopped;
    } else {
        command = TidyQuotes(command);
        parts.commandField.ShowCommand(command);
    }

    std::wstring path;
    NameProbe probe;
    for (;;) {
        const std::optional<std::wstring> chosen = parts.dialog.ChooseInfFile();
        if (!chosen) return ExportOutcome::Stopped;
        path = *chosen;
        probe = ProbeName(parts, path);
        // Without a file the check has no short form to compare: the name is not to blame.
        if (!probe.creatable) {
            boxes.MsgBox(toolbox::FileFailureText(kInfNotCreatable, path, boxes.Cause(probe.error, path)), kError);
            continue;
        }
        if (IsShortInfName(probe.shortPath, probe.listedName)) break;
        boxes.MsgBox(kNotShortName, kError);
    }

    InfScript script;
    script.entryText = input.entryText;
    script.command = command;
    script.object = ObjectOf(input);
    script.infName = toolbox::ToUpper(probe.listedName);
    script.wrapper = script.object == L"*" && boxes.MsgBox(kWrapperQuestion, platform::vbYesNo) == platform::vbYes;
    script.timeTag = MakeTimeTag(parts.clock.Now());

    if (script.wrapper) {
        if (!parts.files.Exists(parts.programFolder + kCompanionName)) {
            boxes.MsgBox(kCompanionMissing, kError);
            return ExportOutcome::Failed;
        }
        std::wstring target;
        if (!PlaceCompanion(parts, ShortFolderOf(probe.shortPath, script.infName), target)) {
            boxes.MsgBox(kCompanionNotCopied + (L"\r" + boxes.Cause(parts.files.LastError(), target)), kError);
            return ExportOutcome::Failed;
        }
    }
    if (!parts.files.WriteSafely(path, InfFileBytes(script))) {
        boxes.MsgBox(toolbox::FileFailureText(kInfNotWritten, path, boxes.Cause(parts.files.LastError(), path)),
                     kError);
        return ExportOutcome::Failed;
    }
    return ExportOutcome::Written;
}

}  // namespace ruvon
