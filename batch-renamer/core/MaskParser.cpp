#include "batch-renamer/core/MaskParser.h"

#include "batch-renamer/core/Texts.h"
#include "toolbox/core/Blanks.h"
#include "toolbox/core/TextCase.h"

namespace pilko {
namespace {

struct ParseFailure {
    int code;
};

class Parser {
public:
    explicit Parser(std::wstring_view text) : text_(text) {}

    void Run(std::vector<MaskToken>& tokens) {
        while (pos_ < text_.size()) tokens.push_back(Element());
    }

private:
    // Takes test.size() characters at the current position, upper-cased, and compares them.
    bool CurrCharIs(std::wstring_view test) {
        if (text_.size() - pos_ < test.size()) return false;
        if (toolbox::ToUpper(text_.substr(pos_, test.size())) != test) return false;
        pos_ += test.size();
        return true;
    }

    // Reads a decimal number; a number above the limit consumes the digit that makes it too big.
    bool CurrCharIsNumber() {
        if (pos_ >= text_.size() || !IsDigit(text_[pos_])) return false;
        number_ = 0;
        tooBig_ = false;
        do {
            number_ = number_ * 10 + (text_[pos_] - L'0');
            if (number_ > kMaxMaskNumber) {
                number_ = 0;
                tooBig_ = true;
            }
            ++pos_;
        } while (pos_ < text_.size() && IsDigit(text_[pos_]) && !tooBig_);
        return true;
    }

    static bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

    // A number that must be there: missingCode when absent.
    int Number(int missingCode) {
        if (!CurrCharIsNumber()) throw ParseFailure{missingCode};
        if (tooBig_) throw ParseFailure{kNumberTooBig};
        return number_;
    }

    void ClosingBracket() {
        if (!CurrCharIs(kCloseBracket)) throw ParseFailure{kClosingBracketMissing};
    }

    MaskToken Element() {
        for (const MaskKeyword& keyword : kMaskKeywords)
            if (CurrCharIs(keyword.text)) return {keyword.kind, {}};
        if (CurrCharIs(kOpenBracket)) return Bracket();
        return Literal();
    }

    MaskToken Bracket() {
        if (CurrCharIs(kOpenBracket)) return {kLiteral, std::wstring(kOpenBracket)};
        const int fromEnd = CurrCharIs(L"R") ? 1 : 0;
        const int first = Number(kMalformed);
        if (first == 0) throw ParseFailure{kZeroStart};
        if (CurrCharIs(kCloseBracket)) return {kCount + fromEnd, {}, first, 1};
        if (CurrCharIs(L"-")) {
            if (CurrCharIs(kCloseBracket)) return {kRange + fromEnd, {}, first, kToEnd};
            const int last = Number(kNumberExpected);
            if (last < first) throw ParseFailure{kRangeEndBeforeStart};
            ClosingBracket();
            return {kRange + fromEnd, {}, first, last};
        }
        if (CurrCharIs(L",")) {
            const int count = Number(kNumberExpected);
            ClosingBracket();
            return {kCount + fromEnd, {}, first, count};
        }
        throw ParseFailure{kMalformed};
    }

    MaskToken Literal() {
        size_t end = text_.find(kOpenBracket, pos_);
        if (end == std::wstring_view::npos) end = text_.size();
        const std::wstring_view literal = text_.substr(pos_, end - pos_);
        if (literal.find_first_of(kBadChars) != std::wstring_view::npos) throw ParseFailure{kBadCharacter};
        pos_ = end;
        return {kLiteral, std::wstring(literal)};
    }

    std::wstring_view text_;
    size_t pos_ = 0;
    int number_ = 0;
    bool tooBig_ = false;
};

}  // namespace

MaskParse TranslateMaske(std::wstring_view maskBoxText) {
    MaskParse result;
    const std::wstring text = toolbox::TrimBlanks(maskBoxText);
    if (text.empty()) return result;
    try {
        Parser(text).Run(result.tokens);
        result.ok = true;
    } catch (const ParseFailure& failure) {
        result.error = failure.code;
    }
    return result;
}

MaskInsertion KeywordInsertion(int kind) {
    for (const MaskKeyword& keyword : kMaskKeywords)
        if (keyword.kind == kind) return {std::wstring(keyword.text)};
    return {};
}

MaskInsertion EmptyElementInsertion() {
    return {std::wstring(kOpenBracket) + std::wstring(kCloseBracket), -static_cast<int>(kCloseBracket.size())};
}

std::wstring MaskStatusText(const MaskParse& parse) {
    if (parse.error != kNoError) return MaskErrorText(parse.error);
    return parse.ok ? kMaskOk : L"";
}

}  // namespace pilko
