#include "context-menu-editor/core/CompanionCommand.h"

#include "context-menu-editor/core/InfScript.h"
#include "toolbox/core/Blanks.h"

namespace ruvon {

std::optional<CompanionCall> ParseCompanionArgs(const std::wstring& args) {
    // A path cannot hold "*", so the first separator is the one the verb put there.
    const std::wstring separator = kCompanionSeparator;
    const size_t at = args.find(separator);
    if (at == std::wstring::npos) return std::nullopt;
    CompanionCall call;
    call.command = toolbox::TrimBlanks(args.substr(at + separator.size()));
    if (call.command.empty()) return std::nullopt;
    std::wstring path = toolbox::TrimBlanks(args.substr(0, at));
    if (path.size() >= 2 && path.front() == L'"' && path.back() == L'"') path = path.substr(1, path.size() - 2);
    call.objectPath = path;
    return call;
}

ProgramCall SplitProgram(const std::wstring& command) {
    const std::wstring s = toolbox::TrimBlanks(command);
    size_t end;
    ProgramCall call;
    if (!s.empty() && s.front() == L'"') {
        end = s.find(L'"', 1);
        call.program = s.substr(1, end == std::wstring::npos ? std::wstring::npos : end - 1);
        end = end == std::wstring::npos ? s.size() : end + 1;
    } else {
        end = s.find(L' ');
        if (end == std::wstring::npos) end = s.size();
        call.program = s.substr(0, end);
    }
    call.parameters = toolbox::TrimBlanks(s.substr(end));
    return call;
}

std::wstring WorkingFolderOf(const std::wstring& objectPath) {
    std::wstring path = objectPath;
    if (path.size() > 3 && path.back() == L'\\') path.pop_back();
    const size_t slash = path.find_last_of(L'\\');
    if (slash == std::wstring::npos) return path;
    if (slash == 2 && path[1] == L':') return path.substr(0, 3);  // "C:\x" -> "C:\", "C:\" stays
    return path.substr(0, slash);
}

}  // namespace ruvon
