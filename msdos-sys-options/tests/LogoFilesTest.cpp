// The logo files behind the three previews, and when a preview takes its stand-in instead.
#include "msdos-sys-options/core/LogoFiles.h"
#include "msdos-sys-options/tests/MemoryPlaces.h"

#include <gtest/gtest.h>

#include <optional>

using namespace vortel;
using namespace vortel::testing;
using toolbox::testing::MemoryFileSystem;

TEST(LogoFiles, TheStartLogoInTheRootTheOthersInTheWindowsFolder) {
    const struct {
        std::wstring windows, kennung, name;
    } cases[] = {
        {L"C:\\WINDOWS", L"", L"C:\\logo.sys"},
        {L"C:\\WINDOWS", L"w", L"C:\\WINDOWS\\logow.sys"},
        {L"C:\\WINDOWS", L"s", L"C:\\WINDOWS\\logos.sys"},
        {L"D:\\WIN95", L"", L"D:\\logo.sys"},
        {L"D:\\WIN95", L"s", L"D:\\WIN95\\logos.sys"},
        {L"", L"", L"\\logo.sys"},  // no WINDIR
    };
    for (const auto& c : cases)
        EXPECT_EQ(LogoFileName(c.windows, c.kennung), c.name)
            << ::testing::PrintToString(c.windows) << " " << ::testing::PrintToString(c.kennung);
}

TEST(LogoFiles, OnlyAPlainFileIsShown) {
    const struct {
        const char* name;
        std::wstring kennung;
        std::wstring file;  // the file there; empty: none
        unsigned attributes;
        bool folder;
        bool shown;
    } cases[] = {
        {"start logo", L"", L"C:\\logo.sys", 0, false, true},
        {"start logo, read-only", L"", L"C:\\logo.sys", toolbox::kReadOnly, false, true},
        {"start logo, hidden", L"", L"C:\\logo.sys", toolbox::kHidden, false, false},
        {"start logo, system", L"", L"C:\\logo.sys", toolbox::kSystem, false, false},
        {"start logo missing", L"", L"", 0, false, false},
        {"start logo only in the Windows folder", L"", L"C:\\WINDOWS\\logo.sys", 0, false, false},
        {"a folder of the name", L"", L"C:\\logo.sys", 0, true, false},
        {"shut-down logo", L"w", L"C:\\WINDOWS\\logow.sys", 0, false, true},
        {"switch-off logo", L"s", L"C:\\WINDOWS\\LOGOS.SYS", 0, false, true},
    };
    for (const auto& c : cases) {
        const auto fs = std::make_shared<MemoryFileSystem>();
        fs->AddFolder(L"C:\\WINDOWS");
        if (c.folder)
            fs->AddFolder(c.file);
        else if (!c.file.empty())
            fs->AddFile(c.file, "BM", MemoryFileSystem::kDefaultTime, c.attributes);
        const std::optional<std::wstring> found = FindLogoFile(MemoryPlaces(fs), c.kennung);
        EXPECT_EQ(found.has_value(), c.shown) << c.name;
        if (found) {
            EXPECT_EQ(*found, LogoFileName(L"C:\\WINDOWS", c.kennung)) << c.name;
        }
    }
}
