#include "batch-renamer/core/MaskParser.h"

#include <gtest/gtest.h>

using namespace pilko;

namespace {

struct MaskCase {
    const wchar_t* mask;
    std::vector<MaskToken> tokens;  // tokens of a good mask
    int error;
};

MaskToken Lit(const wchar_t* text) { return {kLiteral, text}; }
MaskToken Num(int kind, int first, int last) { return {kind, {}, first, last}; }

}  // namespace

TEST(MaskParser, TokensAndErrors) {
    const MaskToken name{kName, {}}, type{kType, {}}, counter{kCounter, {}};
    const MaskCase cases[] = {
        {L"[Name][Typ]", {name, type}, kNoError},
        {L"  [Name][Typ]  ", {name, type}, kNoError},
        {L"Foto_[ZAHL][TYP]", {Lit(L"Foto_"), counter, type}, kNoError},
        {L"[name][Typ][zahl]", {name, type, counter}, kNoError},
        {L"[[NAME]", {Lit(L"["), Lit(L"NAME]")}, kNoError},
        {L"[[x]", {Lit(L"["), Lit(L"x]")}, kNoError},
        {L"[3]", {Num(kCount, 3, 1)}, kNoError},
        {L"[R3]", {Num(kCountFromEnd, 3, 1)}, kNoError},
        {L"[r3]", {Num(kCountFromEnd, 3, 1)}, kNoError},
        {L"[2-]", {Num(kRange, 2, kToEnd)}, kNoError},
        {L"[R2-4]", {Num(kRangeFromEnd, 2, 4)}, kNoError},
        {L"[3,0]", {Num(kCount, 3, 0)}, kNoError},
        {L"[r2,3]", {Num(kCountFromEnd, 2, 3)}, kNoError},
        {L"[007]", {Num(kCount, 7, 1)}, kNoError},
        {L"[260]", {Num(kCount, 260, 1)}, kNoError},
        {L"[3-3]", {Num(kRange, 3, 3)}, kNoError},
        {L"a*b ]c", {Lit(L"a*b ]c")}, kNoError},
        {L"x[1]y", {Lit(L"x"), Num(kCount, 1, 1), Lit(L"y")}, kNoError},
        {L"[ Name ]", {}, kMalformed},
        {L"[NAME", {}, kMalformed},
        {L"[TYPE]", {}, kMalformed},
        {L"abc[", {}, kMalformed},
        {L"[3", {}, kMalformed},
        {L"[]", {}, kMalformed},
        {L"[R]", {}, kMalformed},
        {L"[R-3]", {}, kMalformed},
        {L"[3x]", {}, kMalformed},
        {L"[0]", {}, kZeroStart},
        {L"[0-3]", {}, kZeroStart},
        {L"[R0,2]", {}, kZeroStart},
        {L"[1-0]", {}, kRangeEndBeforeStart},
        {L"[5-3]", {}, kRangeEndBeforeStart},
        {L"[261]", {}, kNumberTooBig},
        {L"[2610]", {}, kNumberTooBig},
        {L"[3-300]", {}, kNumberTooBig},
        {L"[3,999]", {}, kNumberTooBig},
        {L"[3-", {}, kNumberExpected},
        {L"[3,]", {}, kNumberExpected},
        {L"[3-5", {}, kClosingBracketMissing},
        {L"[3,2", {}, kClosingBracketMissing},
        {L"[3-5x", {}, kClosingBracketMissing},
        {L"a:b", {}, kBadCharacter},
        {L"x?y", {}, kBadCharacter},
        {L"[Name]\\[Typ]", {}, kBadCharacter},
        {L"a/b", {}, kBadCharacter},
        {L"a\"b", {}, kBadCharacter},
        {L"<>", {}, kBadCharacter},
        {L"a|b", {}, kBadCharacter},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.mask)));
        const MaskParse p = TranslateMaske(c.mask);
        EXPECT_EQ(p.error, c.error);
        EXPECT_EQ(p.ok, c.error == kNoError);
        if (c.error == kNoError) {
            EXPECT_EQ(p.tokens, c.tokens);
        }
    }
}

TEST(MaskParser, EmptyMaskIsNoErrorButNotOk) {
    for (const wchar_t* mask : {L"", L"    "}) {
        const MaskParse p = TranslateMaske(mask);
        EXPECT_FALSE(p.ok);
        EXPECT_EQ(p.error, kNoError);
        EXPECT_EQ(MaskStatusText(p), L"");
    }
}

TEST(MaskParser, StatusTexts) {
    EXPECT_EQ(MaskStatusText(TranslateMaske(L"[Name]")), L"Maske ist OK");
    const std::pair<const wchar_t*, const wchar_t*> texts[] = {
        {L"[261]", L"Fehler: Die Zahl ist zu groß."},
        {L"[x]", L"Fehler: Die Maske ist falsch oder nicht vollständig aufgebaut."},
        {L"[3,]", L"Fehler: Es wurde eine Zahl erwartet."},
        {L"[3,2", L"Fehler: Schließende Klammer fehlt."},
        {L"[5-3]", L"Fehler: Das Bereichsende ist kleiner als der Bereichsanfang."},
        {L"a:b", L"Fehler: Die Zeichen \\ / : ? \" < > | sind in Dateinamen nicht erlaubt."},
        {L"[0]", L"Fehler: Null ist als Bereichsbeginn nicht zulässig."},
    };
    for (const auto& [mask, text] : texts) EXPECT_EQ(MaskStatusText(TranslateMaske(mask)), text) << mask;
}

// The insert buttons write what the parser reads; the empty element leaves the caret between its
// brackets, so the number typed next completes the element.
TEST(MaskParser, InsertionsAreWhatTheParserReads) {
    const struct Case {
        const char* button;
        MaskInsertion insertion;
        const wchar_t* text;
        int caretMove;
        const wchar_t* typedNext;
        std::vector<MaskToken> tokens;
    } cases[] = {
        {"name", KeywordInsertion(kName), L"[NAME]", 0, L"", {{kName, {}}}},
        {"type", KeywordInsertion(kType), L"[TYP]", 0, L"", {{kType, {}}}},
        {"counter", KeywordInsertion(kCounter), L"[ZAHL]", 0, L"x", {{kCounter, {}}, Lit(L"x")}},
        {"brackets", EmptyElementInsertion(), L"[]", -1, L"3", {Num(kCount, 3, 1)}},
        {"literal", KeywordInsertion(kLiteral), L"", 0, L"", {}},
        {"range", KeywordInsertion(kRange), L"", 0, L"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        EXPECT_EQ(c.insertion.text, c.text);
        EXPECT_EQ(c.insertion.caretMove, c.caretMove);
        std::wstring mask = c.insertion.text;
        mask.insert(static_cast<size_t>(static_cast<int>(mask.size()) + c.insertion.caretMove), c.typedNext);
        EXPECT_EQ(TranslateMaske(mask).tokens, c.tokens) << testing::PrintToString(mask);
    }
}
