#pragma once
// A program folder of its own for one test, with "Telvix.Ini" written and read byte for byte.
#include <windows.h>

#include <string>

namespace telvix::testing {

class TestFolder {
public:
    TestFolder();
    ~TestFolder();
    const std::wstring& Path() const { return path_; }  // with a trailing backslash
    std::wstring Ini() const { return path_ + L"Telvix.Ini"; }
    // Writes the INI from wide text (Windows-1252 on disk); lines as given.
    void WriteIni(const std::wstring& text) const;
    std::wstring ReadIni() const;
    std::string ReadIniBytes() const;

private:
    std::wstring path_;
};

}  // namespace telvix::testing
