#pragma once
// The name mask: literal text and bracketed elements ([NAME], [TYP], [ZAHL], [n-m], [Rn,c], ...).
#include <string>
#include <string_view>
#include <vector>

namespace pilko {

enum TokenKind : int {
    kLiteral = 0,
    kName = 1,
    kType = 2,
    kCounter = 3,
    kRange = 10,         // characters First to Last
    kRangeFromEnd = 11,  // the same, counted from the end
    kCount = 20,         // Last characters from position First
    kCountFromEnd = 21,  // the same, counted from the end
};

// Last of the open range [n-].
inline constexpr int kToEnd = 32767;

struct MaskToken {
    int kind = kLiteral;
    std::wstring text;  // literal tokens
    int first = 0;
    int last = 0;
    bool operator==(const MaskToken&) const = default;
};

enum MaskError : int {
    kNoError = -1,
    kNumberTooBig = 0,
    kMalformed = 1,
    kNumberExpected = 2,
    kClosingBracketMissing = 3,
    kRangeEndBeforeStart = 4,
    kBadCharacter = 5,
    kZeroStart = 6,
};

struct MaskParse {
    std::vector<MaskToken> tokens;  // the tokens before an error stay, but are never used
    bool ok = false;                // a non-empty mask without error
    int error = kNoError;
};

// The keywords in the order the parser tries them (in any case); the insert buttons write them so.
struct MaskKeyword {
    int kind;
    std::wstring_view text;
};
inline constexpr MaskKeyword kMaskKeywords[] = {{kName, L"[NAME]"}, {kType, L"[TYP]"}, {kCounter, L"[ZAHL]"}};
// An element's brackets; "[[" stands for one "[".
inline constexpr std::wstring_view kOpenBracket = L"[";
inline constexpr std::wstring_view kCloseBracket = L"]";

// What an insert button puts at the mask's caret, and how far the caret then moves from its end.
struct MaskInsertion {
    std::wstring text;
    int caretMove = 0;
    bool operator==(const MaskInsertion&) const = default;
};
// The keyword of kName, kType or kCounter, the caret behind it; nothing for another kind.
MaskInsertion KeywordInsertion(int kind);
// An empty element, the caret between its brackets.
MaskInsertion EmptyElementInsertion();

// Largest number a mask element accepts.
inline constexpr int kMaxMaskNumber = 260;
// Characters that literal mask text must not contain.
inline constexpr std::wstring_view kBadChars = L"<>|\\/:?\"";
inline constexpr int kMaskMaxLength = 250;

MaskParse TranslateMaske(std::wstring_view maskBoxText);

// The status text of a parse: "Maske ist OK", the error ("Fehler: ..."), or empty for an empty mask.
std::wstring MaskStatusText(const MaskParse& parse);

}  // namespace pilko
