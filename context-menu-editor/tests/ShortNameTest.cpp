#include "context-menu-editor/core/ShortName.h"

#include <gtest/gtest.h>

using namespace ruvon;

TEST(ShortName, AcceptsOnlyNamesThatAreTheirOwnShortForm) {
    struct Case {
        const wchar_t* shortPath;
        const wchar_t* listedName;
        bool accepted;
    };
    const Case cases[] = {
        {L"C:\\TEMP\\KURZNAME.INF", L"kurzname.inf", true},
        {L"c:\\temp\\Kurz.inf", L"Kurz.inf", true},
        {L"C:\\PROGRA~1\\A.INF", L"A.INF", true},
        {L"C:\\TEMP\\NEUNZEICH~1.INF", L"neunzeich.inf", false},
        {L"C:\\TEMP\\MITBLA~1.INF", L"mit blank.inf", false},
        {L"C:\\TEMP\\GR~1.INF", L"gr\u00FC\u00DFe.inf", false},
        {L"", L"kurz.inf", false},
        {L"C:\\TEMP\\KURZ.INF", L"", false},
        // More than 66 characters do not fit the buffer.
        {L"C:\\AAAAAAAA\\BBBBBBBB\\CCCCCCCC\\DDDDDDDD\\EEEEEEEE\\FFFFFFFF\\GG\\KURZ.INF", L"KURZ.INF", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.shortPath)));
        EXPECT_EQ(IsShortInfName(c.shortPath, c.listedName), c.accepted);
    }
}

TEST(ShortName, FolderOfTheScript) {
    EXPECT_EQ(ShortFolderOf(L"C:\\PROGRA~1\\KURZ.INF", L"KURZ.INF"), L"C:\\PROGRA~1\\");
    EXPECT_EQ(ShortFolderOf(L"c:\\temp\\kurz.inf", L"KURZ.INF"), L"C:\\TEMP\\");
}
