#include "context-menu-editor/core/ExportScript.h"

#include "context-menu-editor/core/InfScript.h"
#include "context-menu-editor/core/QuoteTidying.h"
#include "context-menu-editor/core/ShortName.h"
#include "context-menu-editor/core/Texts.h"
#include "context-menu-editor/core/TypeList.h"
#include "platform/codes/MsgBoxCodes.h"
#include "toolbox/core/Blanks.h"
#include "toolbox/core/TextCase.h"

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

}  // namespace

ExportOutcome ExportScript(const ExportInput& input, ExportSurface& surface) {
    // A backslash would split the verb's registry key in two.
    if (input.entryText.find(L'\\') != std::wstring::npos) {
        surface.MsgBox(texts::kBackslashInEntry, kError);
        return ExportOutcome::Stopped;
    }
    if (input.entryText.find(L'&') == std::wstring::npos &&
        surface.MsgBox(texts::kNoHotkey, kQuestion) != platform::vbYes)
        return ExportOutcome::Stopped;

    std::wstring command = toolbox::TrimBlanks(input.command);
    if (command.find(kPlaceholder) == std::wstring::npos) {
        if (surface.MsgBox(texts::kNoPlaceholder, kQuestion) != platform::vbYes) return ExportOutcome::Stopped;
    } else {
        command = TidyQuotes(command);
        surface.ShowCommand(command);
    }

    std::wstring path;
    ExportSurface::NameProbe probe;
    for (;;) {
        const std::optional<std::wstring> chosen = surface.ChooseInfFile();
        if (!chosen) return ExportOutcome::Stopped;
        path = *chosen;
        probe = surface.ProbeName(path);
        // Without a file the check has no short form to compare: the name is not to blame.
        if (!probe.creatable) {
            surface.MsgBox(std::wstring(texts::kInfNotCreatable) + L"\r" + path + L"\r" + surface.FailureCause(),
                           kError);
            continue;
        }
        if (IsShortInfName(probe.shortPath, probe.listedName)) break;
        surface.MsgBox(texts::kNotShortName, kError);
    }

    InfScript script;
    script.entryText = input.entryText;
    script.command = command;
    script.object = ObjectOf(input);
    script.infName = toolbox::ToUpper(probe.listedName);
    script.wrapper =
        script.object == L"*" && surface.MsgBox(texts::kWrapperQuestion, platform::vbYesNo) == platform::vbYes;
    script.timeTag = MakeTimeTag(surface.Now());

    if (script.wrapper) {
        if (!surface.HasCompanion()) {
            surface.MsgBox(texts::kCompanionMissing, kError);
            return ExportOutcome::Failed;
        }
        if (!surface.CopyCompanion(ShortFolderOf(probe.shortPath, script.infName))) {
            surface.MsgBox(texts::kCompanionNotCopied + (L"\r" + surface.FailureCause()), kError);
            return ExportOutcome::Failed;
        }
    }
    if (!surface.WriteFile(path, InfFileBytes(script))) {
        surface.MsgBox(std::wstring(texts::kInfNotWritten) + L"\r" + path + L"\r" + surface.FailureCause(), kError);
        return ExportOutcome::Failed;
    }
    return ExportOutcome::Written;
}

}  // namespace ruvon
