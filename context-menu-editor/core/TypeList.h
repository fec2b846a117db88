#pragma once
// The list of registered file types: one item per key of HKEY_CLASSES_ROOT.
#include <string>
#include <vector>

namespace ruvon {

// 200 blanks push the class name behind out of sight; the character 1 marks where it begins.
extern const std::wstring kHiddenValueSeparator;

// The key's name; with a default value also "  ( = value)", the separator and the value again.
std::wstring TypeListItem(const std::wstring& keyName, const std::wstring& defaultValue);

// The object a chosen item stands for: the class name after the separator, or the whole item
// for a key without a default value (such as "*").
std::wstring TypeOfItem(const std::wstring& item);

// The registry as the list reads it.
class TypeKeys {
public:
    enum Result : long { kOk = 0, kMoreData = 234, kNoMoreItems = 259 };
    virtual ~TypeKeys() = default;
    // The name of the subkey at this index, or an error code of the registry.
    virtual long KeyName(unsigned index, std::wstring& name) = 0;
    // The key's default value; empty when it has none or it is no text of up to 255 characters.
    virtual std::wstring DefaultValue(const std::wstring& keyName) = 0;
};

// The items of all keys in the registry's order. A name too long to read is skipped; any other
// error ends the list where it stands.
std::vector<std::wstring> CollectTypeItems(TypeKeys& keys);

}  // namespace ruvon
