#pragma once
// The export's outside world, one small adapter for each of its interfaces: the boxes, the save
// dialog, the command field, the short names and the clock.
#include "context-menu-editor/core/ExportScript.h"
#include "platform/forms/Controls.h"
#include "toolbox/shell/DescribedCause.h"

#include <windows.h>

namespace ruvon {

// Message boxes with the program's title; a file's failure in the platform's words.
class TitledBoxes : public toolbox::DescribedCause<ExportBoxes> {
public:
    int MsgBox(const std::wstring& prompt, int style) override;
};

// The common save dialog, offering "KurzName" in "c:\" and asking before it replaces a file.
class SaveInfDialog : public InfFileDialog {
public:
    explicit SaveInfDialog(HWND owner) : owner_(owner) {}
    std::optional<std::wstring> ChooseInfFile() override;

private:
    HWND owner_;
};

class CommandTextBox : public CommandField {
public:
    explicit CommandTextBox(platform::TextBox box) : box_(box) {}
    void ShowCommand(const std::wstring& command) override { box_.SetText(command); }

private:
    platform::TextBox box_;
};

class SystemShortNames : public ShortNames {
public:
    std::wstring ShortPath(const std::wstring& path) override;
};

class LocalClock : public Clock {
public:
    LocalTime Now() override;
};

}  // namespace ruvon
