#include "toolbox/core/LineBreaks.h"

namespace toolbox {

std::wstring EncodeLineBreaks(const std::wstring& text) {
    std::wstring out;
    out.reserve(text.size());
    for (wchar_t c : text) {
        switch (c) {
        case L'\n': out += L"\\L"; break;
        case L'\r': out += L"\\N"; break;
        case L'\\': out += L"\\\\"; break;
        default: out += c;
        }
    }
    return out;
}

std::wstring DecodeLineBreaks(const std::wstring& text) {
    std::wstring out;
    out.reserve(text.size());
    bool escaped = false;
    for (wchar_t c : text) {
        if (!escaped) {
            if (c == L'\\')
                escaped = true;
            else
                out += c;
            continue;
        }
        escaped = false;
        if (c == L'N' || c == L'n')
            out += L'\r';
        else if (c == L'L' || c == L'l')
            out += L'\n';
        else
            out += c;
    }
    return out;  // a backslash at the very end produces nothing
}

}  // namespace toolbox
