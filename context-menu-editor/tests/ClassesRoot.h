#pragma once
// File types registered in the test prefix's HKEY_CLASSES_ROOT for one test, removed after it.
#include <string>
#include <vector>

namespace ruvon::testing {

class ClassesRoot {
public:
    ClassesRoot() = default;
    ~ClassesRoot();
    ClassesRoot(const ClassesRoot&) = delete;
    ClassesRoot& operator=(const ClassesRoot&) = delete;

    // A key with its default value (none when empty).
    void Register(const std::wstring& key, const std::wstring& defaultValue = {});
    void Remove(const std::wstring& key);

private:
    std::vector<std::wstring> keys_;
};

// The default value of a key below HKEY_CLASSES_ROOT (or HKLM with the prefix "HKLM\");
// nothing when the key is missing.
bool ReadDefault(const std::wstring& path, std::wstring& value, const wchar_t* valueName = nullptr);

}  // namespace ruvon::testing
