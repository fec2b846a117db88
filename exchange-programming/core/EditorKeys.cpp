#include "exchange-programming/core/EditorKeys.h"

#include "exchange-programming/core/TextRules.h"
#include "platform/codes/KeyCodes.h"

namespace telvix {

std::optional<Edit> ExpandOnBlank(const std::wstring& text, int caret, int lineLen) {
    if (caret <= 0 || caret > static_cast<int>(text.size())) return std::nullopt;
    const wchar_t letter = text[caret - 1];
    const wchar_t before = caret >= 2 ? text[caret - 2] : L'\n';
    if (before > L' ') return std::nullopt;
    std::wstring replacement;
    switch (ToUpper(std::wstring(1, letter))[0]) {
    case L'E': replacement = L"ERDTASTE\r\n"; break;
    case L'M': replacement = L"MODEM "; break;
    case L'I': replacement = L"IMPULSWAHL\r\n"; break;
    case L'T': replacement = L"TONWAHL\r\n"; break;
    case L'D': replacement = L"DIALOG "; break;
    case L'P': replacement = L"PAUSE "; break;
    case L'A': replacement = L"AUFLEGEN\r\n"; break;
    case L'W': replacement = L"W\u00c4HLE "; break;
    case L'-':
    case L'_':
    case L'#': replacement = std::wstring(lineLen, letter) + L"\r\n"; break;
    default: return std::nullopt;
    }
    return Edit{caret - 1, 1, replacement};
}

Edit LineToCut(const std::wstring& text, int caret) {
    const int size = static_cast<int>(text.size());
    int end = caret;
    while (end < size && text[end] != L'\n') ++end;
    end = std::min(end + 1, size);  // the LF belongs to the line; the box keeps within the text
    int start = caret;
    while (start > 0 && text[start - 1] != L'\n') --start;
    return Edit{start, end - start, L""};
}

std::optional<KeyHelp> KeyHelpFor(int key, const std::wstring& text, int caret, int lineLen) {
    if (key == platform::kSpace) {
        if (auto expansion = ExpandOnBlank(text, caret, lineLen)) return KeyHelp{std::move(*expansion), false};
        return std::nullopt;
    }
    if (key == platform::kCtrlY) return KeyHelp{LineToCut(text, caret), true};
    return std::nullopt;
}

}  // namespace telvix
