#include "mail-recipients/core/Placeholders.h"

#include "mail-recipients/core/KeyScript.h"
#include "toolbox/core/TextCase.h"

namespace brevix {

void ReplaceAll(std::wstring& text, const std::wstring& find, const std::wstring& replacement, bool ignoreCase) {
    if (find.empty()) return;
    const std::wstring key = ignoreCase ? toolbox::ToUpper(find) : find;
    std::wstring result;
    size_t from = 0;
    // Upper-casing keeps the length of every character, so positions match the original.
    const std::wstring haystack = ignoreCase ? toolbox::ToUpper(text) : text;
    for (size_t at = haystack.find(key); at != std::wstring::npos; at = haystack.find(key, from)) {
        result.append(text, from, at - from);
        result += replacement;
        from = at + key.size();
    }
    result.append(text, from, std::wstring::npos);
    text = std::move(result);
}

std::wstring FillScript(const std::wstring& script, const std::wstring& name, const std::wstring& address) {
    const std::wstring typedName = EscapeKeyText(name);
    const std::wstring typedAddress = EscapeKeyText(address);
    std::wstring text = script;
    ReplaceAll(text, L"{Name}", typedName, true);
    ReplaceAll(text, L"{$}", typedName, true);
    ReplaceAll(text, L"{Adresse}", typedAddress, true);
    ReplaceAll(text, L"{@}", typedAddress, true);
    return text;
}

}  // namespace brevix
