#include "context-menu-editor/shell/ExportAdapters.h"

#include "context-menu-editor/core/Texts.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/forms/MsgBox.h"
#include "toolbox/shell/LocalTime.h"

namespace ruvon {

int TitledBoxes::MsgBox(const std::wstring& prompt, int style) { return platform::MsgBox(prompt, style, kTitle); }

std::optional<std::wstring> SaveInfDialog::ChooseInfFile() {
    return platform::ShowSave(
        {kSaveInfTitle, L"c:\\", kSaveInfName, platform::cdlOFNOverwritePrompt | platform::cdlOFNHideReadOnly}, owner_);
}

std::wstring SystemShortNames::ShortPath(const std::wstring& path) {
    const DWORD size = GetShortPathNameW(path.c_str(), nullptr, 0);
    if (size == 0) return {};
    std::wstring shortPath(size, L'\0');
    const DWORD length = GetShortPathNameW(path.c_str(), shortPath.data(), size);
    if (length == 0 || length >= size) return {};
    shortPath.resize(length);
    return shortPath;
}

LocalTime LocalClock::Now() {
    const toolbox::FileTime t = toolbox::LocalTimeNow();
    return {t.year, t.month, t.day, t.hour, t.minute, t.second};
}

}  // namespace ruvon
