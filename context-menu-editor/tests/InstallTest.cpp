// Exported scripts installed by Wine's own setup engine, and the companion started as the
// installed verb starts it.
#include "context-menu-editor/shell/MainForm.h"
#include "context-menu-editor/shell/MainFormLayout.h"
#include "context-menu-editor/tests/ClassesRoot.h"
#include "context-menu-editor/tests/TimeTagOf.h"
#include "platform/forms/Runtime.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UiDriver.h"

#include <gtest/gtest.h>

#include <regex>

using namespace platform;
using namespace ruvon;
using ruvon::testing::ClassesRoot;
using ruvon::testing::ReadDefault;
using ruvon::testing::TimeTagOf;
using testkit::MsgBoxScript;
using testkit::SaveDialogScript;
using testkit::TempFolder;

namespace {

constexpr const wchar_t* kType = L"ruvon.installtest";

// Runs a command line and waits for its end; its exit code.
DWORD RunAndWait(std::wstring commandLine) {
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return 9999;
    CloseHandle(pi.hThread);
    DWORD code = 9998;
    if (WaitForSingleObject(pi.hProcess, 30000) == WAIT_OBJECT_0) GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hProcess);
    return code;
}

DWORD InstallSection(const wchar_t* section, const std::wstring& inf) {
    return RunAndWait(L"rundll32.exe setupapi.dll,InstallHinfSection " + std::wstring(section) + L" 132 " + inf);
}

std::wstring WindowsInf() {
    wchar_t windows[MAX_PATH];
    GetWindowsDirectoryW(windows, MAX_PATH);
    return std::wstring(windows) + L"\\inf\\";
}

class InstallTest : public ::testing::Test {
protected:
    InstallTest() {
        types.Register(kType);
        form.Show();
    }
    ~InstallTest() override {
        if (form.Loaded()) form.Unload();
    }
    // Exports the entry for the item of the type list and returns the script's path.
    std::wstring Export(const std::wstring& entry, const std::wstring& command, const std::wstring& item,
                        const wchar_t* name, bool wrapper = false) {
        form.Ctl<TextBox>(L"KmEintrag").SetText(entry);
        form.Ctl<TextBox>(L"KmBefehl").SetText(command);
        form.Ctl<OptionButton>(L"Option1", kOptFiles).SetValue(true);
        const ComboBox list = form.Ctl<ComboBox>(L"TypeList");
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.List(i) == item) list.SetListIndex(i);
        MsgBoxScript boxes;
        if (item == L"*") boxes.Then(wrapper ? vbYes : vbNo);
        SaveDialogScript dialogs;
        dialogs.Then(folder.Path() + name);
        form.Ctl<Button>(L"Btn", kBtnSave).Press();
        EXPECT_EQ(boxes.Calls().size(), item == L"*" ? 1u : 0u);  // the question about the wrapper
        return folder.Path() + name;
    }

    ClassesRoot types;
    MainForm form;
    TempFolder folder;
};

}  // namespace

TEST_F(InstallTest, SetupEngineCreatesTheVerbAndRemovesItAgain) {
    struct Case {
        const wchar_t* command;
        const wchar_t* installed;
    };
    const Case cases[] = {
        {L"notepad.exe %1", L"notepad.exe \"%1\""},
        {L"\"C:\\Program Files\\Ruvon Test\\x.exe\" /p %1", L"\"C:\\Program Files\\Ruvon Test\\x.exe\" /p \"%1\""},
        {L"cmd.exe /C copy \"%1\" \"%1.bak\"", L"cmd.exe /C copy \"%1\" \"%1.bak\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.command)));
        const std::wstring inf = Export(L"Mit &Test \u00F6ffnen", c.command, kType, L"inst.inf");
        const std::wstring branch =
            std::wstring(kType) + L"\\shell\\BF's Ruvon: Mit &Test \u00F6ffnen " + TimeTagOf(folder.Read(L"inst.inf"));
        ASSERT_EQ(InstallSection(L"DefaultInstall", inf), 0u);
        std::wstring value;
        ASSERT_TRUE(ReadDefault(branch + L"\\command", value));
        EXPECT_EQ(value, c.installed);
        ASSERT_TRUE(ReadDefault(branch, value));
        EXPECT_EQ(value, L"Mit &Test \u00F6ffnen");
        const std::wstring uninstall =
            L"HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\BF's Ruvon: Mit &Test \u00F6ffnen " +
            TimeTagOf(folder.Read(L"inst.inf"));
        ASSERT_TRUE(ReadDefault(uninstall, value, L"DisplayName"));
        EXPECT_EQ(value, L"Mit &Test \u00F6ffnen (Entfernen)");
        EXPECT_NE(GetFileAttributesW((WindowsInf() + L"INST.INF").c_str()), INVALID_FILE_ATTRIBUTES);

        ASSERT_EQ(InstallSection(L"DefaultUninstall", WindowsInf() + L"INST.INF"), 0u);
        EXPECT_FALSE(ReadDefault(branch, value));
        EXPECT_FALSE(ReadDefault(uninstall, value, L"DisplayName"));
        EXPECT_EQ(GetFileAttributesW((WindowsInf() + L"INST.INF").c_str()), INVALID_FILE_ATTRIBUTES);
        DeleteFileW(inf.c_str());
    }
}

TEST_F(InstallTest, WrapperVerbRunsTheCommandThroughTheCompanion) {
    const std::wstring probe = AppPath() + L"\\ruvon_command_probe.exe";
    const std::wstring out = folder.Path() + L"probe.txt";
    SetEnvironmentVariableW(L"RUVON_PROBE_OUT", out.c_str());
    const std::wstring inf = Export(L"&Pr\u00FCfen", L"\"" + probe + L"\" %1 /x", L"*", L"alle.inf", true);
    const std::wstring branch = L"*\\shell\\BF's Ruvon: &Pr\u00FCfen " + TimeTagOf(folder.Read(L"alle.inf"));
    ASSERT_EQ(InstallSection(L"DefaultInstall", inf), 0u);
    std::wstring verb;
    ASSERT_TRUE(ReadDefault(branch + L"\\command", verb));
    EXPECT_EQ(verb, WindowsInf() + L"Quenzil.exe \"%1\" /* \u00A7 \"" + probe + L"\" \"%1\" /x");

    // The shell puts the object's path in place of each %1 and starts the line.
    const std::wstring object = folder.Add(L"ein Dokument.txt");
    const std::wstring line = std::regex_replace(verb, std::wregex(L"%1"), object);
    EXPECT_EQ(RunAndWait(line), 0u);
    ASSERT_TRUE(testkit::PumpUntil([&] { return folder.Exists(L"probe.txt"); }));
    Sleep(200);
    const std::string written = folder.Read(L"probe.txt");
    const std::wstring text(written.begin(), written.end());  // ASCII paths
    EXPECT_NE(text.find(L"\"" + object + L"\" /x\n"), std::wstring::npos) << written;
    EXPECT_NE(text.find(L"\n" + folder.Path().substr(0, folder.Path().size() - 1) + L"\n"), std::wstring::npos)
        << written;

    ASSERT_EQ(InstallSection(L"DefaultUninstall", WindowsInf() + L"ALLE.INF"), 0u);
    EXPECT_FALSE(ReadDefault(branch, verb));
    EXPECT_EQ(GetFileAttributesW((WindowsInf() + L"Quenzil.exe").c_str()), INVALID_FILE_ATTRIBUTES);
    SetEnvironmentVariableW(L"RUVON_PROBE_OUT", nullptr);
}

TEST(Companion, CommandThatCannotStartIsReportedWithACriticalBox) {
    TempFolder folder;
    const std::wstring object = folder.Add(L"x.txt");
    testkit::RunningProgram quenzil(L"Quenzil.exe",
                                    L"\"" + object + L"\" /* \u00A7 ruvon-gibt-es-nicht.exe \"" + object + L"\"");
    ASSERT_TRUE(quenzil.Started());
    const HWND box = quenzil.WaitForWindow(L"Quenzil");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(testkit::MessageBoxText(box),
              L"Der Befehl konnte nicht gestartet werden:\r\nruvon-gibt-es-nicht.exe \"" + object + L"\"");
    testkit::Press(testkit::FindChild(box, L"OK"));
    DWORD code = 0;
    EXPECT_TRUE(quenzil.WaitForExit(std::chrono::seconds(10), &code));
    EXPECT_EQ(code, 1u);
}
