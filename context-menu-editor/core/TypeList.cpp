#include "context-menu-editor/core/TypeList.h"

namespace ruvon {

const std::wstring kHiddenValueSeparator = std::wstring(200, L' ') + L'\x01';

std::wstring TypeListItem(const std::wstring& keyName, const std::wstring& defaultValue) {
    if (defaultValue.empty()) return keyName;
    return keyName + L"  ( = " + defaultValue + L")" + kHiddenValueSeparator + defaultValue;
}

std::wstring TypeOfItem(const std::wstring& item) {
    const size_t at = item.find(kHiddenValueSeparator);
    if (at == std::wstring::npos) return item;
    return item.substr(at + kHiddenValueSeparator.size());
}

std::vector<std::wstring> CollectTypeItems(TypeKeys& keys) {
    std::vector<std::wstring> items;
    for (unsigned index = 0;; ++index) {
        std::wstring name;
        const long result = keys.KeyName(index, name);
        if (result == TypeKeys::kMoreData) continue;
        if (result != TypeKeys::kOk) break;
        items.push_back(TypeListItem(name, keys.DefaultValue(name)));
    }
    return items;
}

}  // namespace ruvon
