// Wendal.exe as a user starts it: in a folder of its own, waiting behind its tray icon.
#include "phone-book/core/DataFileFormat.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/UiDriver.h"

#include <gtest/gtest.h>
#include <commctrl.h>

#include <filesystem>
#include <fstream>

using namespace platform::testkit;

namespace {

const wchar_t* const kExe = L"..\\bin\\Wendal\\Wendal.exe";
constexpr int kLeftButtonDown = 513;

class ProgramTest : public ::testing::Test {
protected:
    // The folder without its trailing backslash, as the program's own folder reads.
    std::wstring Folder() const { return folder_.Path().substr(0, folder_.Path().size() - 1); }
    std::filesystem::path File(const wchar_t* name) const { return folder_.Path(name); }
    std::string Read(const wchar_t* name) const { return folder_.Read(name); }

private:
    TempFolder folder_;
};

// The program's main window, shown or not (message boxes share its caption).
HWND MainWindow(const RunningProgram& program) {
    return program.FindTopWindow([](HWND w) { return TextOf(w) == L"Wendal" && ClassOf(w) != L"#32770"; });
}

}  // namespace

TEST_F(ProgramTest, FirstStartWaitsInTheTrayWithTheOptionsPage) {
    RunningProgram program(kExe, L"", Folder());
    ASSERT_TRUE(program.Started());
    HWND box = program.WaitForMessageBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(TextOf(box), L"Wendal");
    EXPECT_EQ(MessageBoxText(box),
              L"Es wurde eine neue Telefon- und Einstellungendatei angelegt.\r\n"
              L"Sie sollten daher die Programmeinstellungen jetzt überprüfen!");
    wendal::PhoneBook defaults;
    EXPECT_EQ(Read(L"WENDAL.DAT"), wendal::FormatDataFile(defaults));  // written before the message
    Press(FindChild(box, L"OK", L"Button"));

    HWND main = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (main = MainWindow(program)) != nullptr; }));
    EXPECT_FALSE(IsWindowVisible(main));

    // A left click on the icon reaches the window as a mouse move and shows it a second later.
    PostMessageW(main, WM_MOUSEMOVE, 0, MAKELPARAM(kLeftButtonDown, 0));
    EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(main) != FALSE; }));
    const auto tabs = ChildrenOfClass(main, WC_TABCONTROLW);
    ASSERT_EQ(tabs.size(), 1u);
    EXPECT_EQ(SendMessageW(tabs[0], TCM_GETCURSEL, 0, 0), 4);  // "Optionen"

    // The close box only hides the window.
    SendMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindowVisible(main));
    EXPECT_FALSE(program.WaitForExit(std::chrono::milliseconds(300)));
}

TEST_F(ProgramTest, IncompatibleFileEndsTheProgram) {
    const std::string bytes = "[WENDAL VERSION 3.0]\r\n1,1,0,\"\",0,\"00\",\"49\",12,\"\",\"\",0\r\n";
    std::ofstream(File(L"WENDAL.DAT"), std::ios::binary) << bytes;
    RunningProgram program(kExe, L"", Folder());
    HWND box = program.WaitForMessageBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(MessageBoxText(box),
              L"Die Telefonliste ist nicht kompatibel und\r\nkann daher nicht eingelesen werden.\r\n\r\n"
              L"Das Programm wird abgebrochen");
    Press(FindChild(box, L"OK", L"Button"));
    DWORD code = 99;
    EXPECT_TRUE(program.WaitForExit(std::chrono::seconds(10), &code));
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(Read(L"WENDAL.DAT"), bytes);
    EXPECT_FALSE(std::filesystem::exists(File(L"WENDAL.BAK")));
}
