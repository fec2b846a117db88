// The program's paths ("C:\msdos.sys") and the files behind them when folders stand in for the drives.
#include "msdos-sys-options/core/Places.h"
#include "msdos-sys-options/tests/MemoryPlaces.h"

#include <gtest/gtest.h>

using namespace vortel;
using namespace vortel::testing;
using toolbox::testing::MemoryFileSystem;

namespace {

// C: and D: stand in folders; no other drive exists.
Places InFolders() {
    return {[](wchar_t drive) {
                return drive == L'C' || drive == L'D' ? L"S:\\Laufwerk" + std::wstring(1, drive) + L"\\" : L"";
            },
            L"C:\\WINDOWS", std::make_shared<MemoryFileSystem>()};
}

}  // namespace

TEST(Places, PathsAndTheFilesBehindThem) {
    const struct {
        std::wstring path, physical;
    } cases[] = {
        {L"C:\\msdos.sys", L"S:\\LaufwerkC\\msdos.sys"},
        {L"d:\\msdos.sys", L"S:\\LaufwerkD\\msdos.sys"},
        {L"C:\\WINDOWS\\logow.sys", L"S:\\LaufwerkC\\WINDOWS\\logow.sys"},
        {L"Q:\\msdos.sys", L""},  // no such drive
        {L"\\logo.sys", L"\\logo.sys"},
        {L"C:logo.sys", L"C:logo.sys"},
        {L"", L""},
    };
    const Places places = InFolders();
    for (const auto& c : cases) EXPECT_EQ(places.Physical(c.path), c.physical) << ::testing::PrintToString(c.path);
}

TEST(Places, FilesAsTheUserKnowsThem) {
    const struct {
        std::wstring physical;
        wchar_t drive;
        std::wstring path;
    } cases[] = {
        {L"S:\\LaufwerkC\\~msdos.sys.1.neu", L'C', L"C:\\~msdos.sys.1.neu"},
        {L"s:\\laufwerkc\\autoexec.bat", L'D', L"C:\\autoexec.bat"},
        {L"S:\\LaufwerkD\\~msdos.sys.1.neu", L'D', L"D:\\~msdos.sys.1.neu"},
        {L"S:\\LaufwerkD\\~msdos.sys.1.neu", L'C', L"S:\\LaufwerkD\\~msdos.sys.1.neu"},  // not the program's drive
        {L"S:\\LaufwerkE\\x", L'E', L"S:\\LaufwerkE\\x"},                                // no such drive
    };
    const Places places = InFolders();
    for (const auto& c : cases)
        EXPECT_EQ(places.Logical(c.physical, c.drive), c.path) << ::testing::PrintToString(c.physical);
}

TEST(Places, RealDrivesAreLetters) {
    EXPECT_EQ(DriveRoot(L'C'), L"C:\\");
    EXPECT_EQ(DriveRoot(L'Z'), L"Z:\\");
    EXPECT_EQ(DriveRoot(L'c'), L"");
    EXPECT_EQ(DriveRoot(L'1'), L"");
    EXPECT_EQ(DriveRoot(L'\u00C4'), L"");
}
