// Where MSDOS.SYS is found at start, and the files the program refuses to go on with.
#include "msdos-sys-options/core/MsdosSysFile.h"
#include "msdos-sys-options/core/Texts.h"
#include "msdos-sys-options/tests/MemoryPlaces.h"

#include <gtest/gtest.h>

#include <optional>

using namespace vortel;
using namespace vortel::testing;
using toolbox::testing::MemoryFileSystem;

namespace {

const std::wstring kOnC = L"C:\\msdos.sys", kOnD = L"D:\\msdos.sys";
const std::string kOptions = "[Options]\r\nBootGUI=0\r\n";
const std::string kHostD = "[Paths]\r\nHostWinBootDrv=d\r\n" + kOptions;
const std::string kKernel("MZ\x90\0\x03\0\0\0", 8);

}  // namespace

TEST(MsdosSysFile, FoundOnDriveCOrTheHostDriveAsTextOnly) {
    const struct {
        const char* name;
        std::optional<std::string> onC, onD;  // nothing: no such file
        unsigned attributesOnC = kRhs;
        bool folderOnC = false;    // a folder of the name
        std::wstring unreadable;   // a file that cannot be opened
        std::wstring path, fatal;  // what the start finds
    } cases[] = {
        {"nothing on C", {}, {}, 0, false, {}, kOnC, L"Konnte die Datei MSDOS.SYS auf Laufwerk C: nicht finden!"},
        {"a folder of the name on C",
         {},
         {},
         0,
         true,
         {},
         kOnC,
         L"Konnte die Datei MSDOS.SYS auf Laufwerk C: nicht finden!"},
        {"on C", kOptions, {}, kRhs, false, {}, kOnC, {}},
        {"on C, a plain file", kOptions, {}, 0, false, {}, kOnC, {}},
        {"on C, hidden only", kOptions, {}, toolbox::kHidden, false, {}, kOnC, {}},
        {"on C, host drive empty", "[Paths]\r\nHostWinBootDrv=\r\n" + kOptions, {}, kRhs, false, {}, kOnC, {}},
        {"on the host drive", kHostD, kOptions, kRhs, false, {}, kOnD, {}},
        {"host drive in upper case", "[paths]\r\nhostwinbootdrv=D:\r\n", kOptions, kRhs, false, {}, kOnD, {}},
        {"nothing on the host drive",
         kHostD,
         {},
         kRhs,
         false,
         {},
         kOnD,
         L"Konnte die Datei MSDOS.SYS auf Host-Laufwerk D: nicht finden!"},
        {"a host drive that is no letter",
         "[Paths]\r\nHostWinBootDrv=\xE4\r\n",
         {},
         kRhs,
         false,
         {},
         L"\u00C4:\\msdos.sys",
         L"Konnte die Datei MSDOS.SYS auf Host-Laufwerk \u00C4: nicht finden!"},
        {"a DOS kernel on C", kKernel, {}, kRhs, false, {}, kOnC, NoTextFile(kOnC)},
        {"a DOS kernel on the host drive", kHostD, kKernel, kRhs, false, {}, kOnD, NoTextFile(kOnD)},
        {"C cannot be read", kHostD, kOptions, kRhs, false, kOnC, kOnC, Unreadable(kOnC)},
        {"the host drive's cannot be read", kHostD, kOptions, kRhs, false, kOnD, kOnD, Unreadable(kOnD)},
    };
    for (const auto& c : cases) {
        const auto fs = std::make_shared<MemoryFileSystem>();
        if (c.onC) fs->AddFile(kOnC, *c.onC, MemoryFileSystem::kDefaultTime, c.attributesOnC);
        if (c.onD) fs->AddFile(kOnD, *c.onD);
        if (c.folderOnC) fs->AddFolder(kOnC);
        if (!c.unreadable.empty()) fs->Fail(toolbox::testing::kOpenOp, c.unreadable);
        NamedCause cause;
        const MsdosSysAtStart start = OpenMsdosSys(MemoryPlaces(fs), cause);
        EXPECT_EQ(start.path, c.path) << c.name;
        EXPECT_EQ(start.fatal, c.fatal) << c.name;
        EXPECT_EQ(start.text, c.fatal.empty() ? fs->Content(c.path) : "") << c.name;
        EXPECT_FALSE(start.stoppedSave) << c.name;
        // Every MSDOS.SYS found is read-only, hidden and system afterwards, whatever it was.
        if (c.onC) {
            EXPECT_EQ(fs->Find(kOnC)->attributes, kRhs) << c.name;
        }
        if (c.onD) {
            EXPECT_EQ(fs->Find(kOnD)->attributes, c.path == kOnD ? kRhs : 0u) << c.name;
        }
        // Nothing else is written.
        EXPECT_EQ(fs->Content(kOnC), c.onC ? *c.onC : "<missing>") << c.name;
        EXPECT_EQ(fs->Content(kOnD), c.onD ? *c.onD : "<missing>") << c.name;
    }
}
