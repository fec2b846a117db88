#include "mail-recipients/core/WindowChoice.h"

#include "toolbox/core/TextCase.h"

namespace brevix {

int ChooseWindow(const std::vector<std::wstring>& titles, const std::wstring& wanted) {
    if (wanted.empty()) return -1;
    const std::wstring key = toolbox::FoldCase(wanted);
    int prefix = -1;
    for (size_t i = 0; i < titles.size(); ++i) {
        const std::wstring title = toolbox::FoldCase(titles[i]);
        if (title == key) return static_cast<int>(i);
        if (prefix < 0 && title.starts_with(key)) prefix = static_cast<int>(i);
    }
    return prefix;
}

}  // namespace brevix
