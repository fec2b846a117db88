#include "free-space-monitor/core/Texts.h"

namespace kondra {

std::wstring ReadErrorTip(wchar_t letter) {
    return std::wstring(L"Fehler: Von ") + letter + L": kann nicht gelesen werden.";
}

}  // namespace kondra
