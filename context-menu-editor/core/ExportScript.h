#pragma once
// The export of the composed entry as an INF script: the questions, the tidying of the
// command line, the choice of a short file name and the writing of the script.
#include "context-menu-editor/core/TimeTag.h"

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

// What the export needs from the window and the machine; the shell implements it, the
// tests fake it.
class ExportSurface {
public:
    virtual ~ExportSurface() = default;
    virtual int MsgBox(const std::wstring& prompt, int style) = 0;
    // The command field shows the tidied command line.
    virtual void ShowCommand(const std::wstring& command) = 0;
    // The save dialog; nothing when the user cancels.
    virtual std::optional<std::wstring> ChooseInfFile() = 0;
    struct NameProbe {
        std::wstring shortPath;   // empty when there is none or it needs more than 66 characters
        std::wstring listedName;  // the name as the file system lists it
        bool creatable = true;    // false when the file was not there and could not be created
    };
    // Asks the file system for the chosen file's short form without changing an existing file.
    virtual NameProbe ProbeName(const std::wstring& path) = 0;
    // The companion program in the program folder; false when it is missing.
    virtual bool HasCompanion() = 0;
    virtual bool CopyCompanion(const std::wstring& targetFolder) = 0;
    // Writes the whole file under a temporary name and then puts it in place.
    virtual bool WriteFile(const std::wstring& path, const std::string& bytes) = 0;
    // Why the last of the calls above that failed did so (the probe's file that could not be
    // created, the companion's copy, the writing), in the user's words.
    virtual std::wstring FailureCause() = 0;
    virtual LocalTime Now() = 0;
};

enum class ExportOutcome { Stopped, Written, Failed };

ExportOutcome ExportScript(const ExportInput& input, ExportSurface& surface);

}  // namespace ruvon
