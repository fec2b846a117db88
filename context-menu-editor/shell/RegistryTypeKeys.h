#pragma once
// The keys of HKEY_CLASSES_ROOT as the type list reads them, read only.
#include "context-menu-editor/core/TypeList.h"

#include <windows.h>

namespace ruvon {

class RegistryTypeKeys : public TypeKeys {
public:
    RegistryTypeKeys();
    ~RegistryTypeKeys() override;
    RegistryTypeKeys(const RegistryTypeKeys&) = delete;
    RegistryTypeKeys& operator=(const RegistryTypeKeys&) = delete;

    long KeyName(unsigned index, std::wstring& name) override;
    std::wstring DefaultValue(const std::wstring& keyName) override;

private:
    HKEY root_ = nullptr;
    long openResult_;
};

}  // namespace ruvon
