#include "file-splitter/core/DiskLayout.h"

#include <gtest/gtest.h>

using namespace trenzo;

TEST(DiskLayout, PieceNames) {
    const std::pair<int, const wchar_t*> cases[] = {{1, L"ZulkMe01.sys"},
                                                    {2, L"ZulkMe02.sys"},
                                                    {99, L"ZulkMe99.sys"},
                                                    {100, L"ZulkMe00.sys"},
                                                    {101, L"ZulkMe01.sys"}};
    for (const auto& [disk, name] : cases) EXPECT_EQ(PieceName(disk), name) << disk;
}

TEST(DiskLayout, TrailerAndAutorunBytes) {
    const Trailer trailer{3000000, L"C:\\M\u00FCll\\", L"Gro\u00DF.zip", L"GRO\u00DF.ZIP"};
    EXPECT_EQ(TrailerBytes(trailer), "3000000\r\nC:\\M\xFCll\\\r\nGro\xDF.zip\r\nGRO\xDF.ZIP\r\n");
    const auto parsed = ParseTrailer(TrailerBytes(trailer));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->length, 3000000u);
    EXPECT_EQ(parsed->folder, trailer.folder);
    EXPECT_EQ(parsed->storedName, trailer.storedName);
    EXPECT_EQ(parsed->commandName, trailer.commandName);
    for (const char* bad :
         {"", "12\r\nC:\\\r\na\r\n", "12\r\nC:\\\r\na\r\nb", "12\r\nC:\\\r\na\r\nb\r\nc\r\n",
          "-1\r\nC:\\\r\na\r\nb\r\n", "1 2\r\nC:\\\r\na\r\nb\r\n", "99999999999999999999\r\nC:\\\r\na\r\nb\r\n"})
        EXPECT_FALSE(ParseTrailer(bad)) << bad;
    EXPECT_EQ(AutorunBytes(),
              "[autorun]\r\nopen = ZULK.exe\r\nshell\\install = &Datei wieder "
              "zusammensetzen\r\nshell\\install\\command = ZULK.exe\r\n");
}
