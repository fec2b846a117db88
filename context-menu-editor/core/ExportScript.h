#pragma once
// The export of the composed entry as an INF script: the questions, the tidying of the
// command line, the choice of a short file name and the writing of the script.
#include "context-menu-editor/core/TimeTag.h"
#include "toolbox/core/FileCause.h"
#include "toolbox/core/FileSystem.h"

#include <optional>
#include <string>

namespace ruvon {

enum class ObjectChoice { Drives = 0, Folders = 1, FileType = 2 };

struct ExportInput {
    std::wstring entryText;  // as typed
    std::wstring command;    // as typed
    ObjectChoice choice = ObjectChoice::Drives;
    std::wstring typeItem;  // the chosen item of the type list
};

// The export's message boxes, titled with the program's title, and the causes they name.
class ExportBoxes : public toolbox::FileCause {
public:
    // The answer code.
    virtual int MsgBox(const std::wstring& prompt, int style) = 0;
};

// The save dialog for the script: the chosen path, nothing when the user cancels.
class InfFileDialog {
public:
    virtual ~InfFileDialog() = default;
    virtual std::optional<std::wstring> ChooseInfFile() = 0;
};

// The command field, which shows the tidied command line.
class CommandField {
public:
    virtual ~CommandField() = default;
    virtual void ShowCommand(const std::wstring& command) = 0;
};

// The file system's short (8.3) form of a full path; empty when there is none, as for a file
// that does not exist.
class ShortNames {
public:
    virtual ~ShortNames() = default;
    virtual std::wstring ShortPath(const std::wstring& path) = 0;
};

// What the export works with besides the window's fields; the shell implements the interfaces,
// the tests fake them.
struct ExportParts {
    ExportBoxes& boxes;
    InfFileDialog& dialog;
    CommandField& commandField;
    toolbox::FileSystem& files;
    ShortNames& shortNames;
    Clock& clock;
    std::wstring programFolder;  // holds the companion; with its trailing backslash
};

enum class ExportOutcome { Stopped, Written, Failed };

ExportOutcome ExportScript(const ExportInput& input, const ExportParts& parts);

}  // namespace ruvon
