#include "mail-recipients/core/KeyScript.h"
#include "mail-recipients/core/Placeholders.h"

#include <gtest/gtest.h>

#include <map>

using namespace brevix;

namespace {

// "dShift" and "uShift" for a key going down and up, the character itself for a typed one.
std::wstring Describe(const std::vector<KeyStroke>& strokes) {
    static const std::map<uint16_t, std::wstring> names = {
        {vk::Shift, L"Shift"}, {vk::Control, L"Ctrl"}, {vk::Menu, L"Alt"},   {vk::Return, L"Enter"},
        {vk::Tab, L"Tab"},     {vk::Back, L"Back"},    {vk::Left, L"Left"},  {vk::Cancel, L"Break"},
        {vk::F1, L"F1"},       {vk::F1 + 15, L"F16"},  {vk::Delete, L"Del"}, {vk::Next, L"PgDn"},
    };
    std::wstring out;
    for (const auto& s : strokes) {
        if (!out.empty()) out += L' ';
        if (s.action == KeyStroke::Char) {
            out += static_cast<wchar_t>(s.code);
            continue;
        }
        out += s.action == KeyStroke::Down ? L'd' : L'u';
        const auto it = names.find(s.code);
        out += it != names.end() ? it->second : L"#" + std::to_wstring(s.code);
    }
    return out;
}

struct Case {
    const wchar_t* script;
    const wchar_t* keys;  // nullptr: the notation refuses the script
};

}  // namespace

TEST(KeyScript, ScriptsAndTheKeysTheyType) {
    const Case cases[] = {
        {L"", L""},
        {L"ab", L"a b"},
        {L"~", L"dEnter uEnter"},
        {L"{ENTER}{enter}", L"dEnter uEnter dEnter uEnter"},
        {L"+a", L"dShift a uShift"},
        {L"^c%d", L"dCtrl c uCtrl dAlt d uAlt"},
        {L"+^a", L"dShift dCtrl a uCtrl uShift"},
        {L"+(ab)c", L"dShift a b uShift c"},
        {L"%(f(x))", L"dAlt f x uAlt"},
        {L"+~", L"dShift dEnter uEnter uShift"},
        {L"{TAB 3}", L"dTab uTab dTab uTab dTab uTab"},
        {L"{tab 0}x", L"x"},
        {L"+{TAB 2}", L"dShift dTab uTab dTab uTab uShift"},
        {L"{h 3}", L"h h h"},
        {L"{+}{^}{%}{~}{(}{)}{[}{]}{{}{}}", L"+ ^ % ~ ( ) [ ] { }"},
        {L"{} 2}", L"} }"},
        {L"{ }", L" "},
        {L"{BS}{BKSP}{BACKSPACE}", L"dBack uBack dBack uBack dBack uBack"},
        {L"{BREAK}{DEL}{PGDN}{LEFT}", L"dBreak uBreak dDel uDel dPgDn uPgDn dLeft uLeft"},
        {L"{F1}{f16}", L"dF1 uF1 dF16 uF16"},
        {L"[x]", L"[ x ]"},
        {L"Müller@ß.de", L"M ü l l e r @ ß . d e"},
        // Refused scripts.
        {L"{", nullptr},
        {L"{}", nullptr},
        {L"{TAB", nullptr},
        {L"}", nullptr},
        {L"{NAME}", nullptr},
        {L"{F17}", nullptr},
        {L"{F0}", nullptr},
        {L"{TAB x}", nullptr},
        {L"{TAB -1}", nullptr},
        {L"{TAB 123456}", nullptr},
        // Digits to the Windows runtime's iswdigit, but no count.
        {L"{TAB \u00B2}", nullptr},
        {L"{TAB 1\u00B2}", nullptr},
        {L"{x \u0663}", nullptr},
        {L"{F\u0661}", nullptr},
        {L"(ab", nullptr},
        {L"ab)", nullptr},
        {L"a+", nullptr},
        {L"+(a+)", nullptr},
        {L"++a", nullptr},
        {L"+(+a)", nullptr},
        {L"{Name}{TAB}", nullptr},
    };
    for (const auto& c : cases) {
        const ParsedKeys parsed = ParseKeyScript(c.script);
        if (!c.keys) {
            EXPECT_TRUE(parsed.error.has_value()) << c.script;
            continue;
        }
        ASSERT_FALSE(parsed.error.has_value()) << c.script << " at " << parsed.error->position;
        EXPECT_EQ(Describe(parsed.strokes), c.keys) << c.script;
    }
}

// Groups nest to a sane depth; a script nested deeper (a hostile line of thousands of "(") is
// refused like any bad script, not followed to the end of the stack.
TEST(KeyScript, GroupsNestOnlySoDeep) {
    const auto nested = [](size_t depth) { return std::wstring(depth, L'(') + L"a" + std::wstring(depth, L')'); };
    struct Depth {
        size_t depth;
        bool accepted;
    };
    for (const auto& [depth, accepted] :
         {Depth{1, true}, Depth{100, true}, Depth{101, false}, Depth{7000, false}, Depth{100000, false}}) {
        const ParsedKeys parsed = ParseKeyScript(nested(depth));
        EXPECT_EQ(!parsed.error.has_value(), accepted) << depth;
        if (accepted) {
            EXPECT_EQ(Describe(parsed.strokes), L"a") << depth;
        }
    }
    // Groups side by side are no nesting.
    std::wstring row;
    for (int i = 0; i < 1000; ++i) row += L"(a)";
    EXPECT_FALSE(ParseKeyScript(row).error.has_value());
    EXPECT_TRUE(ParseKeyScript(std::wstring(7000, L'(')).error.has_value());
}

TEST(KeyScript, FilledInValuesAreTypedAsWritten) {
    struct Fill {
        const wchar_t* script;
        const wchar_t* name;
        const wchar_t* address;
        const wchar_t* keys;
    };
    const Fill cases[] = {
        {L"{Name}{TAB}{Adresse}~", L"Al", L"a@x", L"A l dTab uTab a @ x dEnter uEnter"},
        {L"{NAME}{$}{adresse}{@}", L"n", L"a", L"n n a a"},
        {L"{@}", L"", L"a+b@x.de", L"a + b @ x . d e"},
        {L"{$}", L"100% (Chef) {x}~^[", L"", L"1 0 0 %   ( C h e f )   { x } ~ ^ ["},
        // A name that looks like a placeholder is typed as it stands, not filled in again.
        {L"{Name} {Adresse}", L"{Adresse}", L"{Name}", L"{ A d r e s s e }   { N a m e }"},
    };
    for (const auto& c : cases) {
        const ParsedKeys parsed = ParseKeyScript(FillScript(c.script, c.name, c.address));
        ASSERT_FALSE(parsed.error.has_value()) << c.script << " / " << c.name;
        EXPECT_EQ(Describe(parsed.strokes), c.keys) << c.script << " / " << c.name;
    }
}

TEST(Placeholders, ReplaceAllGoesOnBehindTheInsertedText) {
    std::wstring text = L"xAbx aBy";
    ReplaceAll(text, L"ab", L"[ab]", true);
    EXPECT_EQ(text, L"x[ab]x [ab]y");
    text = L"AB ab";
    ReplaceAll(text, L"ab", L"ab-ab", false);
    EXPECT_EQ(text, L"AB ab-ab");
    text = L"{ÄDRESSE} {äDresse}";
    ReplaceAll(text, L"{ädresse}", L"1", true);
    EXPECT_EQ(text, L"1 1");
}
