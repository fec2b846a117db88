// The start batch box and the BootGUI box: never ticked together, and the start batch box at
// start as the start file and BootGUI have it.
#include "msdos-sys-options/core/StartBatchBox.h"
#include "msdos-sys-options/core/ZuzzoBatch.h"
#include "msdos-sys-options/tests/MemoryPlaces.h"

#include <gtest/gtest.h>

#include <optional>

using namespace vortel;
using namespace vortel::testing;
using toolbox::testing::MemoryFileSystem;

TEST(StartBatchBox, TickingOneUnticksTheOther) {
    const struct {
        const char* name;
        StartBox changed;
        bool ticked;
        std::optional<StartBox> unticked;
    } cases[] = {
        {"BootGUI ticked", StartBox::BootGUI, true, StartBox::StartBatch},
        {"BootGUI unticked", StartBox::BootGUI, false, std::nullopt},
        {"start batch ticked", StartBox::StartBatch, true, StartBox::BootGUI},
        {"start batch unticked", StartBox::StartBatch, false, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(BoxToUntick(c.changed, c.ticked), c.unticked) << c.name;
}

TEST(StartBatchBox, TickedAtStartWhenPlantedAndBootGuiIsOff) {
    const std::string call = "CALL C:\\WINZUZZO.BAT ***VORTEL_VERSION_2_0***\r\n";
    const struct {
        const char* name;
        std::optional<std::string> autoexec;  // nothing: no start file
        unsigned attributes;
        bool unreadable;
        bool bootGui;
        bool planted, ticked;
    } cases[] = {
        {"planted, BootGUI off", "@echo off\r\n" + call, 0, false, false, true, true},
        {"planted, BootGUI on", "@echo off\r\n" + call, 0, false, true, true, false},
        {"planted in lower case", "  call c:\\winzuzzo.bat ***vortel_version_2_0***", 0, false, false, true, true},
        {"not planted", "@echo off\r\n", 0, false, false, false, false},
        {"no start file", {}, 0, false, false, false, false},
        {"a read-only start file", call, toolbox::kReadOnly, false, false, true, true},
        // A hidden or system start file is not looked at.
        {"a hidden start file", call, toolbox::kHidden, false, false, false, false},
        {"a system start file", call, toolbox::kSystem, false, false, false, false},
        {"an unreadable start file", call, 0, true, false, false, false},
    };
    for (const auto& c : cases) {
        const auto fs = std::make_shared<MemoryFileSystem>();
        if (c.autoexec) fs->AddFile(kAutoexecPath, *c.autoexec, MemoryFileSystem::kDefaultTime, c.attributes);
        if (c.unreadable) fs->Fail(toolbox::testing::kOpenOp, kAutoexecPath);
        const bool planted = AutoexecContainsZuzzo(MemoryPlaces(fs));
        EXPECT_EQ(planted, c.planted) << c.name;
        EXPECT_EQ(StartBatchAtStart(planted, c.bootGui), c.ticked) << c.name;
    }
}
