#include "scanning-desk/core/PrinterChoice.h"

namespace dubrin {

int ChoosePrinter(const std::vector<std::wstring>& names, const std::wstring& saved,
                  const std::wstring& defaultPrinter) {
    int chosen = -1;
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        if (names[i] == saved || (names[i] == defaultPrinter && chosen == -1)) chosen = i;
    }
    return chosen == -1 ? 0 : chosen;
}

}  // namespace dubrin
