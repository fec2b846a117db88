#include "new-folder/core/Texts.h"

namespace name {

std::wstring WordsText(int count) { return std::to_wstring(count) + (count == 1 ? L" Wort" : L" W\u00F6rter"); }

}  // namespace name
