#pragma once
// Which top-level window a client's title text names.
#include <string>
#include <vector>

namespace brevix {

// The index of the window whose title equals the text, else of the first whose title begins
// with it (letter case aside); -1 for none and for an empty text.
int ChooseWindow(const std::vector<std::wstring>& titles, const std::wstring& wanted);

}  // namespace brevix
