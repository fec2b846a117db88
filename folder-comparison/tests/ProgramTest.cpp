// Sondrak.exe started under Wine and used as a user would: two folders dropped on the list,
// the comparison, its summary, and "&Ende".
#include "folder-comparison/tests/TempTree.h"
#include "platform/testing/UiDriver.h"

#include <gtest/gtest.h>
#include <commctrl.h>

using namespace platform::testkit;
using sondrak::fakes::TempTree;

namespace {

bool WaitForRows(HWND list, LRESULT rows) {
    return WaitFor([&] { return SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) == rows; });
}

// Drops a folder where the cursor stands: the first column takes the first folder.
void DropAt(const RunningProgram& program, HWND list, int x, const std::wstring& folder) {
    RECT r;
    GetWindowRect(list, &r);
    SetCursorPos(x < 0 ? r.right + x : r.left + x, r.top + 60);
    ASSERT_TRUE(DropFiles(program, list, {folder}));
}

}  // namespace

TEST(ProgramTest, DropCompareAndEnd) {
    TempTree left, right;
    left.Write(L"a.txt", "one");
    right.Write(L"A.TXT", "two");
    right.Write(L"sub\\b.txt", "x");
    RunningProgram program(L"..\\bin\\Sondrak\\Sondrak.exe");
    ASSERT_TRUE(program.Started());
    HWND main = program.WaitForWindow(L"Sondrak 98-B");
    ASSERT_TRUE(main);
    const std::vector<HWND> lists = ChildrenOfClass(main, WC_LISTVIEWW);
    ASSERT_EQ(lists.size(), 1u);
    DropAt(program, lists[0], 40, left.Root());
    EXPECT_TRUE(WaitForRows(lists[0], 1));
    DropAt(program, lists[0], -40, right.Root());
    EXPECT_TRUE(WaitForRows(lists[0], 2));

    Press(FindChild(main, L"&Vergleich", L"Button"));
    HWND box = program.WaitForMessageBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(TextOf(box), L"Sondrak 98-B");
    const std::wstring text = MessageBoxText(box);
    EXPECT_EQ(text.rfind(L"Ergebnis des Bin\u00E4rvergleichs von 2 Dateien:", 0), 0u) << text;
    EXPECT_NE(text.find(L"1 Dateien sind verwaist."), std::wstring::npos) << text;
    EXPECT_NE(text.find(L"1 Dateien sind zwar gleich gro\u00DF, aber nicht identisch."), std::wstring::npos) << text;
    Press(GetDlgItem(box, IDNO));

    Press(FindChild(main, L"&Ende", L"Button"));
    DWORD code = 99;
    EXPECT_TRUE(program.WaitForExit(std::chrono::seconds(10), &code));
    EXPECT_EQ(code, 0u);
}
