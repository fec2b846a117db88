#include "file-splitter/core/StartCheck.h"
#include "file-splitter/core/Texts.h"
#include "toolbox/core/Blanks.h"

#include <gtest/gtest.h>

using namespace trenzo;

TEST(StartCheck, DiskEstimate) {
    const std::pair<std::uint64_t, std::uint64_t> cases[] = {
        {0, 1},
        {1267664, 1},
        {1267665, 2},
        {2725328, 2},
        {2725329, 3},
        // In single precision this length gives exactly 16.0 and the old estimate was one short.
        {23132624, 16},
        {23132625, 17},
        {3000000, 3},
        {UINT64_MAX, UINT64_MAX / 1457664 + 1}};
    for (const auto& [length, disks] : cases) EXPECT_EQ(DiskEstimate(length), disks) << length;
}

TEST(StartCheck, CommandLine) {
    const std::pair<const wchar_t*, StartRefusal> cases[] = {
        {L"", StartRefusal::NoFile},
        {L"C:\\Daten\\a.zip", StartRefusal::None},
        {L"C:\\Daten\\a.zip C:\\b.zip", StartRefusal::SeveralFiles},
        {L"C:\\Eigene Dateien\\a.zip", StartRefusal::SeveralFiles},
        {L"\\\\server\\share\\a.zip", StartRefusal::NetworkPath},
        {L"C:\\Daten\\\\a.zip", StartRefusal::NetworkPath},
    };
    for (const auto& [line, refusal] : cases) EXPECT_EQ(CheckCommandLine(line), refusal) << line;
    EXPECT_EQ(toolbox::TrimBlanks(L"  C:\\a.zip   "), L"C:\\a.zip");
    EXPECT_EQ(toolbox::TrimBlanks(L"   "), L"");
}

TEST(StartCheck, PathSplit) {
    struct Case {
        const wchar_t* path;
        const wchar_t* folder;
        const wchar_t* name;
    };
    const Case cases[] = {
        {L"C:\\Daten\\a.zip", L"C:\\Daten\\", L"a.zip"},
        {L"C:\\a.zip", L"C:\\", L"a.zip"},
        {L"a.zip", L"", L"a.zip"},
        {L"C:\\Daten\\", L"C:\\Daten\\", L""},
        {L"C:\\x\\y\\z.tar.gz", L"C:\\x\\y\\", L"z.tar.gz"},
    };
    for (const auto& c : cases) {
        const auto split = SplitSourcePath(c.path);
        EXPECT_EQ(split.full, c.path);
        EXPECT_EQ(split.folder, c.folder) << c.path;
        EXPECT_EQ(split.name, c.name) << c.path;
    }
}

TEST(StartCheck, EstimateCaption) {
    EXPECT_EQ(EstimateCaption(L"Gro\u00DF.zip", 17),
              L"Sie haben die Datei 'Gro\u00DF.zip' zur Sicherung mit Trenzo f\u00FCr Windows ausgew\u00E4hlt. "
              L"Daf\u00FCr ben\u00F6tigen Sie etwa 17 Disketten mit einer Kapazit\u00E4t von 1,44 MByte.");
}
