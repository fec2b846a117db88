#include "context-menu-editor/core/TypeList.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

using namespace ruvon;

TEST(TypeList, ItemsWithAndWithoutDefaultValue) {
    EXPECT_EQ(TypeListItem(L"*", L""), L"*");
    const std::wstring txt = TypeListItem(L".txt", L"txtfile");
    EXPECT_EQ(txt, L".txt  ( = txtfile)" + std::wstring(200, L' ') + L"\x01txtfile");
    EXPECT_EQ(TypeOfItem(txt), L"txtfile");
    EXPECT_EQ(TypeOfItem(L"*"), L"*");
    EXPECT_EQ(TypeOfItem(L"Folder"), L"Folder");
}

namespace {

// Keys answered from a script: each index gives a result code and a name.
class ScriptedKeys : public TypeKeys {
public:
    explicit ScriptedKeys(std::vector<std::pair<long, std::wstring>> keys) : keys_(std::move(keys)) {}
    long KeyName(unsigned index, std::wstring& name) override {
        ++calls;
        if (index >= keys_.size()) return kNoMoreItems;
        name = keys_[index].second;
        return keys_[index].first;
    }
    std::wstring DefaultValue(const std::wstring& keyName) override {
        const auto it = values.find(keyName);
        return it == values.end() ? L"" : it->second;
    }
    std::map<std::wstring, std::wstring> values;
    int calls = 0;

private:
    std::vector<std::pair<long, std::wstring>> keys_;
};

}  // namespace

TEST(TypeList, CollectsEveryKeyInRegistryOrder) {
    ScriptedKeys keys({{0, L"*"}, {0, L".txt"}, {0, L"txtfile"}});
    keys.values[L".txt"] = L"txtfile";
    keys.values[L"txtfile"] = L"Textdatei";
    EXPECT_EQ(CollectTypeItems(keys), (std::vector<std::wstring>{L"*", TypeListItem(L".txt", L"txtfile"),
                                                                 TypeListItem(L"txtfile", L"Textdatei")}));
}

TEST(TypeList, SkipsTooLongNamesAndStopsOnOtherErrors) {
    ScriptedKeys keys({{0, L".a"}, {234, L""}, {0, L".b"}, {5, L""}, {0, L".c"}});
    EXPECT_EQ(CollectTypeItems(keys), (std::vector<std::wstring>{L".a", L".b"}));
    EXPECT_EQ(keys.calls, 4);
}
