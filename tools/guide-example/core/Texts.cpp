#include "new-folder/core/Texts.h"

namespace name {

std::wstring WordsText(int count) { return std::to_wstring(count) + L" W\u00F6rter"; }

}  // namespace name
