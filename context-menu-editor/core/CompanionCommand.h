#pragma once
// The companion's command line as the installed verb passes it: the object's path in double
// quotes, " /* § " and the user's command line with the object's path already put in.
#include <optional>
#include <string>

namespace ruvon {

struct CompanionCall {
    std::wstring objectPath;
    std::wstring command;  // the user's command line
};

// Nothing when the separator is missing or no command follows it.
std::optional<CompanionCall> ParseCompanionArgs(const std::wstring& args);

// A command line split into the program (its quotes removed) and what follows it.
struct ProgramCall {
    std::wstring program;
    std::wstring parameters;
};
ProgramCall SplitProgram(const std::wstring& command);

// The folder the command runs in: the folder that holds the object (a drive root stays itself).
std::wstring WorkingFolderOf(const std::wstring& objectPath);

}  // namespace ruvon
