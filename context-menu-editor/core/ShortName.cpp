#include "context-menu-editor/core/ShortName.h"

#include "toolbox/core/TextCase.h"

namespace ruvon {

bool IsShortInfName(const std::wstring& shortPath, const std::wstring& listedName) {
    if (shortPath.empty() || listedName.empty() || shortPath.size() >= kShortPathBuffer) return false;
    return toolbox::ToUpper(shortPath).ends_with(toolbox::ToUpper(listedName));
}

std::wstring ShortFolderOf(const std::wstring& shortPath, const std::wstring& infName) {
    if (infName.size() > shortPath.size()) return {};
    return toolbox::ToUpper(shortPath.substr(0, shortPath.size() - infName.size()));
}

}  // namespace ruvon
