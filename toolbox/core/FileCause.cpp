#include "toolbox/core/FileCause.h"

namespace toolbox {

std::wstring FileFailureText(std::wstring_view failure, std::wstring_view path, std::wstring_view cause) {
    std::wstring text(failure);
    text += path;
    text += L'\r';
    text += cause;
    return text;
}

}  // namespace toolbox
