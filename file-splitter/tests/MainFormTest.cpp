// The window in-process under Wine on real files, and the whole road: a file cut onto "disks"
// of drive Q: (a folder of the build mapped as a drive, a floppy-sized tmpfs where the machine
// allows it) and rebuilt by the restore program from those disks.
#include "file-splitter/core/DiskLayout.h"
#include "file-splitter/core/RestoreTexts.h"
#include "file-splitter/core/Texts.h"
#include "file-splitter/shell/MainForm.h"
#include "file-splitter/shell/MainFormLayout.h"
#include "file-splitter/tests/CapacityLimit.h"
#include "platform/forms/Runtime.h"
#include "platform/system/ShellLink.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UiDriver.h"
#include "toolbox/core/Cp1252.h"
#include "toolbox/core/Paths.h"
#include "toolbox/shell/FormGeometry.h"
#include "toolbox/testing/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>

using namespace platform;
using namespace trenzo;
using testkit::MsgBoxScript;
using testkit::TempFolder;

namespace {

constexpr const wchar_t* kDrive = L"Q:\\";
constexpr std::uint64_t kFloppy = 1457664;

std::string Pattern(std::size_t size) {
    std::string data(size, '\0');
    for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<char>((i * 131 + i / 4099) & 0xFF);
    return data;
}

std::string ReadAll(const std::wstring& path) { return toolbox::Win32FileSystem().ReadWhole(path).value_or(""); }

// The names of the files in a folder.
std::vector<std::wstring> FileNames(const std::wstring& folder) {
    std::vector<toolbox::FolderEntry> entries;
    toolbox::Win32FileSystem().ListFolder(folder, entries);
    std::vector<std::wstring> names;
    for (const auto& entry : entries)
        if (!entry.folder) names.push_back(entry.name);
    return names;
}

void EmptyDrive() {
    for (const auto& name : FileNames(kDrive)) DeleteFileW((std::wstring(kDrive) + name).c_str());
}

// Cuts the file onto drive Q: with the autorun file, answering the number of message boxes
// expected with OK; the message boxes the run showed.
std::vector<MsgBoxCall> SplitOntoDrive(const std::wstring& source, std::unique_ptr<FileSystem> files, int boxCount,
                                       std::function<void(const MsgBoxCall&)> whileOpen = {}) {
    MsgBoxScript boxes;
    for (int i = 0; i < boxCount; ++i) boxes.Then(vbOK);
    if (whileOpen) boxes.WhileOpen(std::move(whileOpen));
    MainForm form(source, std::move(files));
    form.Show();
    form.Ctl<OptionButton>(L"Opt", kOptOther).SetValue(true);
    auto drives = form.Ctl<ComboBox>(L"Drive1");
    for (int i = 0; i < drives.ListCount(); ++i)
        if (drives.List(i).starts_with(L"q:")) drives.SetListIndex(i);
    EXPECT_TRUE(drives.List(drives.ListIndex()).starts_with(L"q:"));
    form.Ctl<CheckBox>(L"Chk", kChkAutorun).SetValue(1);
    form.Ctl<Button>(L"Command1", kOk).Press();
    EXPECT_FALSE(form.Loaded());
    EXPECT_EQ(form.Outcome(), SplitOutcome::Finished);
    return boxes.Calls();
}

// The restore program's next window (its dialogs and message boxes share one caption) once the
// previous one has gone. It runs as a copy of itself outside the drive: another process.
HWND NextRestoreWindow(HWND previous = nullptr) {
    if (previous) testkit::WaitFor([&] { return !IsWindow(previous); }, std::chrono::seconds(4));
    HWND box{};
    const bool shown = testkit::WaitFor([&] {
        box = FindWindowW(L"#32770", zulk::kTitle);
        return box && IsWindowVisible(box);
    });
    return shown ? box : HWND{};
}

// Types the text into the restore program's text box and presses OK; the prompt it showed.
std::wstring AnswerTextDialog(HWND dialog, const std::wstring& offered, const std::wstring& typed) {
    const auto edits = testkit::ChildrenOfClass(dialog, L"Edit");
    const auto labels = testkit::ChildrenOfClass(dialog, L"Static");
    if (edits.size() != 1 || labels.empty()) return L"(no text dialog)";
    const std::wstring prompt = testkit::TextOf(labels[0]);
    EXPECT_EQ(testkit::TextOf(edits[0]), offered);
    testkit::SetText(edits[0], typed);
    testkit::Press(testkit::FindChild(dialog, L"OK"));
    return prompt;
}

}  // namespace

TEST(MainFormStartTest, RefusalsEndTheProgram) {
    TempFolder temp;
    const std::wstring folder = temp.AddFolder(L"Ordner");
    const std::wstring missing = temp.Path() + L"fehlt.zip";
    struct Case {
        std::wstring line;
        std::wstring text;
    };
    const Case cases[] = {
        {L"   ", kWrongStart},
        {temp.Path() + L"a.zip " + temp.Path() + L"b.zip", kOneFileOnly},
        {L"\\\\server\\share\\a.zip", kNoUnc},
        {missing, NoReadableFile(missing)},
        {L"  " + folder + L"  ", NoReadableFile(folder)},
    };
    for (const auto& c : cases) {
        MsgBoxScript boxes;
        boxes.Then(vbOK);
        MainForm form(c.line);
        form.Show();
        EXPECT_FALSE(form.Loaded()) << testing::PrintToString(c.line);
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].prompt, c.text);
        EXPECT_EQ(boxes.Calls()[0].style, vbCritical);
        EXPECT_EQ(boxes.Calls()[0].title, kTitle);
    }
    // Started without a file, it put its shortcut into the send-to folder.
    ShellLink link;
    ASSERT_TRUE(ReadShellLink(SpecialFolderPath(SpecialFolder::SendTo) + L"Trenzo f\u00FCr Windows 95.lnk", link));
    EXPECT_EQ(link.target, toolbox::GetAppPath() + ExeName() + L".exe");
}

TEST(MainFormTest, EstimateTargetChoiceAndRefusedTargets) {
    TempFolder temp;
    const std::wstring file = temp.Add(L"Bericht.DOC", Pattern(1267665));
    MsgBoxScript boxes;
    boxes.Then(vbOK);
    MainForm form(L" " + file + L" ");
    form.Show();
    ASSERT_TRUE(form.Loaded());
    EXPECT_EQ(form.Caption(), kTitle);
    EXPECT_EQ(form.Source().folder, temp.Path());
    EXPECT_EQ(form.Ctl<Label>(L"Tip", kTipEstimate).Text(), EstimateCaption(L"Bericht.DOC", 2));
    EXPECT_NEAR(form.Ctl<ImageBox>(L"Image1", kIconAutorun).Width(), 16 * form.TwipsPerPixelX(), 1);

    auto drives = form.Ctl<ComboBox>(L"Drive1");
    EXPECT_TRUE(form.Ctl<OptionButton>(L"Opt", kOptDriveA).Value());
    EXPECT_FALSE(drives.Enabled());
    EXPECT_TRUE(drives.List(drives.ListIndex()).starts_with(L"c:"));
    form.Ctl<OptionButton>(L"Opt", kOptOther).SetValue(true);
    EXPECT_TRUE(drives.Enabled());

    // The source lies on C:, the chosen target: refused, the window stays for another choice.
    form.Ctl<Button>(L"Command1", kOk).Press();
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].prompt, kSourceOnTarget);
    EXPECT_TRUE(form.Loaded());
    EXPECT_TRUE(form.Ctl<Button>(L"Command1", kOk).Enabled());

    form.Ctl<OptionButton>(L"Opt", kOptDriveA).SetValue(true);
    EXPECT_FALSE(drives.Enabled());
    form.Ctl<Button>(L"Command1", kCancel).Press();
    EXPECT_FALSE(form.Loaded());
}

TEST(MainFormTest, EnterOnTheFocusedCancelButtonEndsWithoutCopying) {
    auto files = std::make_unique<toolbox::testing::MemoryFileSystem>();
    files->AddFile(L"C:\\Daten\\Bericht.DOC", Pattern(200000));
    files->AddFile(toolbox::GetAppPath() + kRestoreSourceName, "ZULK");
    files->SetDrive(L"A:\\", toolbox::DriveKind::Removable, kFloppy);
    const auto& disks = *files;
    MsgBoxScript boxes;
    MainForm form(L"C:\\Daten\\Bericht.DOC", std::move(files));
    form.Show();
    ASSERT_TRUE(form.Loaded());
    SetFocus(form.Ctl<Button>(L"Command1", kCancel).hwnd());
    testkit::PressKey(VK_RETURN);
    EXPECT_FALSE(form.Loaded());
    EXPECT_FALSE(form.Outcome().has_value());
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_TRUE(disks.Files(L"A:\\").empty());
}

// Cuts a file onto drive Q:, a "disk" at a time (the test carries each full disk's files off
// to a folder of its own), then lets ZULK.EXE rebuild it from those disks.
TEST(MainFormRestoreTest, SplitOntoDisksAndRestoreByteForByte) {
    ULARGE_INTEGER total{};
    ASSERT_TRUE(GetDiskFreeSpaceExW(kDrive, nullptr, &total, nullptr)) << "drive Q: is not mapped";
    // A mounted tmpfs fills by itself; otherwise the files stop at a floppy's capacity.
    const bool realFloppy = total.QuadPart < 2 * kFloppy;
    std::unique_ptr<FileSystem> files = realFloppy ? std::make_unique<toolbox::Win32FileSystem>()
                                                   : std::make_unique<fakes::CapacityLimitedFiles>(kDrive, kFloppy);
    TempFolder temp;
    const std::string content = Pattern(3000000);
    const std::wstring source = temp.Add(L"Archiv.bin", content);
    std::vector<std::wstring> disks;  // folders holding each disk's files
    auto takeOutDisk = [&] {
        const std::wstring disk = temp.AddFolder(L"disk" + std::to_wstring(disks.size() + 1));
        for (const auto& name : FileNames(kDrive))
            MoveFileExW((kDrive + name).c_str(), (disk + name).c_str(), MOVEFILE_COPY_ALLOWED);
        disks.push_back(disk);
    };
    // Disk 0: an empty one.
    auto putInDisk = [&](std::size_t number) {
        EmptyDrive();
        if (number == 0) return;
        for (const auto& name : temp.Names(L"disk" + std::to_wstring(number) + L"\\"))
            CopyFileW((disks[number - 1] + name).c_str(), (kDrive + name).c_str(), FALSE);
    };
    putInDisk(0);

    // Two changes of disk and the end.
    const auto calls = SplitOntoDrive(source, std::move(files), 3, [&](const MsgBoxCall& call) {
        if (call.prompt == kNextDisk) takeOutDisk();
    });
    takeOutDisk();

    ASSERT_EQ(disks.size(), 3u);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].prompt, kFinished);
    std::string joined;
    for (std::size_t i = 0; i < disks.size(); ++i) joined += ReadAll(disks[i] + PieceName(static_cast<int>(i) + 1));
    EXPECT_TRUE(joined == content) << "pieces joined: " << joined.size() << " bytes";
    const std::string program = ReadAll(toolbox::GetAppPath() + L"ZULK.SYS");
    EXPECT_EQ(ReadAll(disks[0] + L"ZULK.EXE"),
              program + TrailerBytes({3000000, temp.Path(), L"Archiv.bin", L"Archiv.bin"}));
    EXPECT_EQ(ReadAll(disks[0] + L"autorun.inf"), AutorunBytes());

    // The restore program from the first disk, into another folder.
    const std::wstring out = temp.AddFolder(L"Ziel");
    putInDisk(1);
    testkit::RunningProgram zulk(std::wstring(kDrive) + L"ZULK.EXE");
    ASSERT_TRUE(zulk.Started());
    HWND dialog = NextRestoreWindow();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(AnswerTextDialog(dialog, temp.Path(), out), zulk::AskFolder(L"Archiv.bin"));
    HWND previous = dialog;
    for (std::size_t disk = 2; disk <= disks.size(); ++disk) {
        HWND box = NextRestoreWindow(previous);
        ASSERT_TRUE(box);
        EXPECT_EQ(testkit::MessageBoxText(box), zulk::InsertDisk(static_cast<int>(disk)));
        putInDisk(disk);
        testkit::Press(testkit::FindChild(box, L"OK"));
        previous = box;
    }
    HWND done = NextRestoreWindow(previous);
    ASSERT_TRUE(done);
    const std::wstring rebuilt = toolbox::AddBackslash(out) + L"Archiv.bin";
    EXPECT_EQ(testkit::MessageBoxText(done), zulk::Restored(rebuilt));
    testkit::Press(testkit::FindChild(done, L"OK"));
    EXPECT_TRUE(ReadAll(rebuilt) == content);
    EXPECT_EQ(temp.Names(L"Ziel\\"), std::set<std::wstring>{L"Archiv.bin"});  // no temporary file left
}

// A name outside the trailer's code page: the trailer keeps its format (the name as that code
// page spells it, "?" for what it cannot), and the restore program from the disk asks for the
// name instead of sending the user to another disk.
TEST(MainFormRestoreTest, ANameTheTrailerCannotSpellIsAskedForAtTheRestore) {
    TempFolder temp;
    const std::wstring name = L"\u03A9mega.bin";
    const std::string content = Pattern(70000);
    const std::wstring source = temp.Add(name, content);
    EmptyDrive();
    const auto calls = SplitOntoDrive(source, std::make_unique<toolbox::Win32FileSystem>(), 1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].prompt, kFinished);
    const std::string program = ReadAll(toolbox::GetAppPath() + L"ZULK.SYS");
    EXPECT_EQ(ReadAll(std::wstring(kDrive) + L"ZULK.EXE"),
              program + "70000\r\n" + toolbox::ToCp1252(temp.Path()) + "\r\n?mega.bin\r\n?mega.bin\r\n");

    const std::wstring out = temp.AddFolder(L"Ziel");
    testkit::RunningProgram zulk(std::wstring(kDrive) + L"ZULK.EXE");
    ASSERT_TRUE(zulk.Started());
    HWND ask = NextRestoreWindow();
    ASSERT_TRUE(ask);
    EXPECT_EQ(AnswerTextDialog(ask, L"_mega.bin", name),
              L"'?mega.bin' ist kein g\u00FCltiger Dateiname.\r\nUnter welchem Namen soll die Datei wiederhergestellt "
              L"werden?");
    HWND folder = NextRestoreWindow(ask);
    ASSERT_TRUE(folder);
    EXPECT_EQ(AnswerTextDialog(folder, temp.Path(), out), zulk::AskFolder(name));
    HWND done = NextRestoreWindow(folder);
    ASSERT_TRUE(done);
    const std::wstring rebuilt = out + name;
    EXPECT_EQ(testkit::MessageBoxText(done), zulk::Restored(rebuilt));
    testkit::Press(testkit::FindChild(done, L"OK"));
    EXPECT_TRUE(zulk.WaitForExit(std::chrono::seconds(10)));
    EXPECT_TRUE(ReadAll(rebuilt) == content);
    EXPECT_EQ(temp.Names(L"Ziel\\"), std::set<std::wstring>{name});
}
