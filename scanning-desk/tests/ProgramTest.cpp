// Dubrin95.exe started under Wine: a second start brings the running window to the front and
// ends without touching the first one's work file, which goes when the first one ends.
#include "platform/testing/TempFolder.h"
#include "platform/testing/UiDriver.h"

#include <gtest/gtest.h>

using namespace platform::testkit;

namespace {

std::wstring WindowsPath(const std::string& unixPath) {
    std::wstring path = L"Z:" + std::wstring(unixPath.begin(), unixPath.end());
    for (wchar_t& c : path)
        if (c == L'/') c = L'\\';
    return path;
}

bool FileThere(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

TEST(ProgramTest, ASecondStartLeavesTheFirstOnesWorkFile) {
    TempFolder folder;
    const std::wstring exe = folder.Path() + L"Dubrin95.exe";
    ASSERT_TRUE(CopyFileW(WindowsPath(DUBRIN95_EXE).c_str(), exe.c_str(), FALSE));
    const std::wstring work = folder.Path() + L"tmp.tif";

    RunningProgram first(exe, L"", folder.Path());
    HWND window = first.WaitForWindow(L"Dubrin f\u00FCr Windows");
    ASSERT_NE(window, nullptr);
    // The first one's pages.
    HANDLE file = CreateFileW(work.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);

    RunningProgram second(exe, L"", folder.Path());
    DWORD code = 1;
    ASSERT_TRUE(second.WaitForExit(std::chrono::seconds(10), &code));
    EXPECT_EQ(code, 0u);
    EXPECT_TRUE(FileThere(work));
    EXPECT_TRUE(IsWindow(window));

    PostMessageW(window, WM_CLOSE, 0, 0);
    ASSERT_TRUE(first.WaitForExit(std::chrono::seconds(10)));
    EXPECT_FALSE(FileThere(work));
}
