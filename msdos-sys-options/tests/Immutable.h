#pragma once
// Makes a folder or file immutable on the Linux side for as long as it lives: nothing can be
// created in such a folder, and such a file can be neither replaced nor changed. It takes the
// Linux "chattr" and the right to use it; Locked() tells whether it worked.
#include <string>

namespace vortel::testing {

class Immutable {
public:
    // A folder's path ends in a backslash.
    explicit Immutable(const std::wstring& path);
    ~Immutable();
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;
    bool Locked() const { return locked_; }

private:
    bool Chattr(const wchar_t* flag, bool writableAfter) const;
    bool Writable() const;
    bool IsFolder() const { return path_.back() == L'\\'; }
    std::wstring Probe() const { return IsFolder() ? path_ + L"probe.tmp" : path_; }

    std::wstring path_, unixPath_;
    bool locked_ = false;
};

}  // namespace vortel::testing
