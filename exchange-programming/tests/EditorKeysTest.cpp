#include "exchange-programming/core/EditorKeys.h"

#include <gtest/gtest.h>

using namespace telvix;

namespace {

// Applies the expansion of a blank typed at the end of text, as the editor does.
std::wstring TypeBlank(const std::wstring& text, int lineLen = 65) {
    const auto edit = ExpandOnBlank(text, static_cast<int>(text.size()), lineLen);
    if (!edit) return text + L" ";
    return text.substr(0, edit->start) + edit->replacement + text.substr(edit->start + edit->length);
}

TEST(EditorKeys, BlankExpansions) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"p", L"PAUSE "},
        {L"P", L"PAUSE "},
        {L"e", L"ERDTASTE\r\n"},
        {L"m", L"MODEM "},
        {L"i", L"IMPULSWAHL\r\n"},
        {L"t", L"TONWAHL\r\n"},
        {L"d", L"DIALOG "},
        {L"a", L"AUFLEGEN\r\n"},
        {L"w", L"W\u00c4HLE "},
        {L"xe", L"xe "},                          // after a letter: typed as usual
        {L"PAUSE 5 e", L"PAUSE 5 ERDTASTE\r\n"},  // after a blank inside a line
        {L"AUFLEGEN\r\nt", L"AUFLEGEN\r\nTONWAHL\r\n"},
        {L"x\te", L"x\tERDTASTE\r\n"},
        {L"q", L"q "},
        {L"7", L"7 "},
        {L"", L" "},
    };
    for (const auto& [typed, result] : cases) EXPECT_EQ(TypeBlank(typed), result) << typed;
}

TEST(EditorKeys, SeparatorLinesTakeTheLineLength) {
    EXPECT_EQ(TypeBlank(L"-"), std::wstring(65, L'-') + L"\r\n");
    EXPECT_EQ(TypeBlank(L"AB\r\n#", 3), L"AB\r\n###\r\n");
    EXPECT_EQ(TypeBlank(L"_", 1), L"_\r\n");
}

TEST(EditorKeys, TheCaretInMidTextExpandsTheLetterInFrontOfIt) {
    const auto edit = ExpandOnBlank(L"a\r\nrest", 1, 65);
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->start, 0);
    EXPECT_EQ(edit->length, 1);
}

TEST(EditorKeys, CtrlYCutsTheCurrentLine) {
    const std::wstring text = L"eins\r\nzwei\r\ndrei";
    struct Case {
        int caret, start, length;
    } cases[] = {
        {8, 6, 6},    // middle of the second line: with its line break
        {6, 6, 6},    // start of the second line
        {14, 12, 4},  // last line: to the end
        {16, 12, 4},  // end of the text
        {0, 0, 6},
    };
    for (const auto& c : cases) {
        const Edit e = LineToCut(text, c.caret);
        EXPECT_EQ(e.start, c.start) << c.caret;
        EXPECT_EQ(e.length, c.length) << c.caret;
    }
    const Edit empty = LineToCut(L"", 0);
    EXPECT_EQ(empty.length, 0);
}

// Which keys the key help takes over, and what it does with them; every other key is typed.
TEST(EditorKeyHelp, KeysItActsOn) {
    const std::wstring text = L"eins\r\nzwei p";
    const int end = static_cast<int>(text.size());
    const struct Case {
        const char* what;
        int key, caret;
        bool acts;
        Edit edit;
        bool toClipboard;
    } cases[] = {
        {"blank after a keyword letter", 32, end, true, {end - 1, 1, L"PAUSE "}, false},
        {"blank after a plain letter", 32, 3, false, {}, false},
        {"blank at the start", 32, 0, false, {}, false},
        {"Ctrl+Y cuts the line", 25, 2, true, {0, 6, L""}, true},
        {"Ctrl+Y in the last line", 25, end, true, {6, end - 6, L""}, true},
        {"a letter", L'p', end, false, {}, false},
        {"Enter", 13, end, false, {}, false},
        {"Backspace", 8, end, false, {}, false},
        {"Ctrl+X", 24, end, false, {}, false},
        {"Ctrl+Z", 26, end, false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto help = KeyHelpFor(c.key, text, c.caret, 65);
        ASSERT_EQ(help.has_value(), c.acts);
        if (!help) continue;
        EXPECT_EQ(help->edit.start, c.edit.start);
        EXPECT_EQ(help->edit.length, c.edit.length);
        EXPECT_EQ(help->edit.replacement, c.edit.replacement);
        EXPECT_EQ(help->toClipboard, c.toClipboard);
    }
}

}  // namespace
