#pragma once
#include <string>

namespace toolbox {

// A multi-line text kept in one settings value or text line: a backslash is written as two
// backslashes, CR as "\N" and LF as "\L". Decoding also reads values written by hand.
std::wstring EncodeLineBreaks(const std::wstring& text);
std::wstring DecodeLineBreaks(const std::wstring& text);

}  // namespace toolbox
