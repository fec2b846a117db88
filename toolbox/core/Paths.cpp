#include "toolbox/core/Paths.h"

namespace toolbox {

std::wstring AddBackslash(const std::wstring& path) {
    if (!path.empty() && path.back() == L'\\') return path;
    return path + L'\\';
}

}  // namespace toolbox
