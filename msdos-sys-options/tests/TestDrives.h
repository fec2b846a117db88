#pragma once
// Temporary folders that stand in for the drives C: and D: of the program, removed again at
// the end of the test whatever attributes their files have by then.
#include "msdos-sys-options/core/Places.h"
#include "platform/testing/TempFolder.h"

#include <windows.h>

#include <map>
#include <set>
#include <string>
#include <utility>

namespace vortel::testing {

class TestDrives {
public:
    TestDrives();
    ~TestDrives();
    TestDrives(const TestDrives&) = delete;
    TestDrives& operator=(const TestDrives&) = delete;

    // Windows lives in C:\WINDOWS; D: exists only once something is written there.
    Places Drives() const;
    // Paths as the program names them ("C:\msdos.sys").
    std::wstring Physical(const std::wstring& path) const;
    void Write(const std::wstring& path, const std::string& bytes, DWORD attributes = FILE_ATTRIBUTE_NORMAL);
    std::string Read(const std::wstring& path) const;  // "<missing>" when there is no such file
    DWORD Attributes(const std::wstring& path) const;  // without the archive bit
    bool Exists(const std::wstring& path) const;
    // What the root of drive C: holds.
    std::set<std::wstring> Names() const { return root_.Names(L"C\\"); }
    // Every file on the drives ("C\\msdos.sys"): its bytes and attributes (without the archive bit).
    std::map<std::wstring, std::pair<std::string, DWORD>> Files() const;

private:
    platform::testkit::TempFolder root_;
};

}  // namespace vortel::testing
