#pragma once
// The line files on disk.
#include "ListFile.h"

namespace brevix {

class WinFileAccess : public FileAccess {
public:
    ReadState Read(const std::wstring& path, std::string& bytes) override;
    bool Replace(const std::wstring& path, const std::string& bytes) override;
    bool Copy(const std::wstring& from, const std::wstring& to) override;
};

}  // namespace brevix
