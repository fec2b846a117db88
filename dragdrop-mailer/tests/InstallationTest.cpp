#include "dragdrop-mailer/core/Installation.h"
#include "toolbox/testing/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>

using namespace nuvick;
using toolbox::testing::MemoryFileSystem;

namespace {

constexpr wchar_t kProgramFolder[] = L"C:\\Nuvick\\";
constexpr wchar_t kExe[] = L"C:\\Nuvick\\Nuvick.exe";
constexpr wchar_t kLink[] = L"C:\\Benutzer\\SendTo\\Max.lnk";

// Records the shortcuts it writes; refuses with the cause it is given.
class FakeLinks : public LinkMaker {
public:
    bool CreateLink(const std::wstring& link, const std::wstring& target) override {
        ++calls;
        if (refusal != 0) return false;
        links[link] = target;
        return true;
    }
    unsigned long LastError() const override { return refusal; }

    unsigned long refusal = 0;
    int calls = 0;
    std::map<std::wstring, std::wstring> links;
};

TEST(Installation, TheShortcutsPathAndWhetherOneIsThere) {
    EXPECT_EQ(LinkPathIn(L"C:\\Benutzer\\SendTo\\", L"Max M\u00FCller"), L"C:\\Benutzer\\SendTo\\Max M\u00FCller.lnk");
    EXPECT_EQ(LinkPathIn(L"", L"Max"), L"");  // the folder is not known

    struct Case {
        const char* what;
        std::function<void(MemoryFileSystem&)> arrange;
        const wchar_t* link;
        bool exists;
    };
    const Case cases[] = {
        {"nothing there", [](MemoryFileSystem&) {}, kLink, false},
        {"a shortcut", [](MemoryFileSystem& fs) { fs.AddFile(kLink); }, kLink, true},
        {"in other letter case", [](MemoryFileSystem& fs) { fs.AddFile(L"C:\\Benutzer\\SendTo\\MAX.LNK"); }, kLink,
         true},
        {"a folder of that name", [](MemoryFileSystem& fs) { fs.AddFolder(kLink); }, kLink, true},
        {"no folder known", [](MemoryFileSystem&) {}, L"", false},
    };
    for (const Case& c : cases) {
        MemoryFileSystem files;
        c.arrange(files);
        EXPECT_EQ(LinkExists(files, c.link), c.exists) << c.what;
    }
}

// The copy goes into the first free folder drawn; a failing step leaves neither copy nor folder
// and names the cause of that step, not of the clean-up.
TEST(Installation, CopyAndShortcutOrNothingAtAll) {
    struct Case {
        const char* what;
        std::function<void(MemoryFileSystem&, FakeLinks&)> arrange;
        const wchar_t* link;
        bool made;
        const wchar_t* folder;      // the copy's folder, drawn from 0.5 and then 0.25
        const wchar_t* failedPath;  // what the failure names
        unsigned long error;
        int linkCalls;
        const wchar_t* leftBehind = nullptr;  // a copy that the clean-up could not take away
    };
    const auto nothing = [](MemoryFileSystem&, FakeLinks&) {};
    const Case cases[] = {
        {"made", nothing, kLink, true, L"C:\\Nuvick\\40000000", L"", 0, 1},
        {"a folder of the drawn name", [](MemoryFileSystem& fs, FakeLinks&) { fs.AddFolder(L"C:\\Nuvick\\40000000"); },
         kLink, true, L"C:\\Nuvick\\20000000", L"", 0, 1},
        {"a file of the drawn name", [](MemoryFileSystem& fs, FakeLinks&) { fs.AddFile(L"C:\\Nuvick\\40000000"); },
         kLink, true, L"C:\\Nuvick\\20000000", L"", 0, 1},
        {"folder not created",
         [](MemoryFileSystem& fs, FakeLinks&) {
             fs.Fail(toolbox::testing::kCreateFolderOp, {}, -1, 0, toolbox::kErrorWriteProtect);
         },
         kLink, false, L"", L"C:\\Nuvick\\40000000", toolbox::kErrorWriteProtect, 0},
        {"program not copied",
         [](MemoryFileSystem& fs, FakeLinks&) {
             fs.Fail(toolbox::testing::kCopyOp, L"C:\\Nuvick\\40000000\\Nuvick.exe", -1, 0, toolbox::kErrorDiskFull);
         },
         kLink, false, L"", kLink, toolbox::kErrorDiskFull, 0},
        {"shortcut refused",
         [](MemoryFileSystem&, FakeLinks& links) { links.refusal = toolbox::kErrorSharingViolation; }, kLink, false,
         L"", kLink, toolbox::kErrorSharingViolation, 1},
        {"shortcut folder not known", nothing, L"", false, L"", L"", 0, 0},
        {"shortcut refused for a read-only program",
         [](MemoryFileSystem& fs, FakeLinks& links) {
             fs.SetAttributes(kExe, toolbox::kReadOnly);
             links.refusal = toolbox::kErrorSharingViolation;
         },
         kLink, false, L"", kLink, toolbox::kErrorSharingViolation, 1},
        {"the clean-up fails too",
         [](MemoryFileSystem& fs, FakeLinks& links) {
             links.refusal = toolbox::kErrorDiskFull;
             fs.Fail(toolbox::testing::kDeleteOp, L"C:\\Nuvick\\40000000\\Nuvick.exe", 1);
         },
         kLink, false, L"", kLink, toolbox::kErrorDiskFull, 1, L"C:\\Nuvick\\40000000\\Nuvick.exe"},
    };
    for (const Case& c : cases) {
        MemoryFileSystem files;
        files.AddFile(kExe, "MZ program");
        FakeLinks links;
        c.arrange(files, links);
        std::deque<double> draws{0.5, 0.25};
        const Random random = [&draws] {
            const double r = draws.front();
            draws.pop_front();
            return r;
        };
        const auto before = files.Paths();

        const LinkedCopy copy = MakeLinkedCopy(files, links, random, kProgramFolder, kExe, c.link);

        EXPECT_EQ(copy.made, c.made) << c.what;
        EXPECT_EQ(copy.folder, c.folder) << c.what;
        EXPECT_EQ(copy.failedPath, c.failedPath) << c.what;
        EXPECT_EQ(copy.error, c.error) << c.what;
        EXPECT_EQ(links.calls, c.linkCalls) << c.what;
        if (c.made) {
            const std::wstring exeCopy = std::wstring(c.folder) + L"\\Nuvick.exe";
            EXPECT_EQ(files.Content(exeCopy), "MZ program") << c.what;
            EXPECT_EQ(links.links, (std::map<std::wstring, std::wstring>{{c.link, exeCopy}})) << c.what;
        } else {
            auto after = before;
            if (c.leftBehind) after.push_back(c.leftBehind);
            std::sort(after.begin(), after.end());
            EXPECT_EQ(files.Paths(), after) << c.what;
            EXPECT_EQ(files.Exists(L"C:\\Nuvick\\40000000"), c.leftBehind != nullptr) << c.what;
            EXPECT_TRUE(links.links.empty()) << c.what;
        }
    }
}

}  // namespace
