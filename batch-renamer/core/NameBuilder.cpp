#include "batch-renamer/core/NameBuilder.h"

#include "batch-renamer/core/Texts.h"
#include "platform/codes/KeyCodes.h"
#include "toolbox/core/LeadingNumber.h"
#include "toolbox/core/TextCase.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace pilko {
namespace {

// Mid() of the old runtime: `count` characters from 1-based `start`, fewer at the end.
std::wstring Mid(const std::wstring& s, int64_t start, int64_t count) {
    if (start < 1 || count <= 0 || start > static_cast<int64_t>(s.size())) return {};
    return s.substr(static_cast<size_t>(start - 1), static_cast<size_t>(count));
}

std::wstring Part(const MaskToken& t, const std::wstring& base, const std::wstring& type, int64_t position,
                  const NameRules& rules) {
    const int64_t length = static_cast<int64_t>(base.size());
    switch (t.kind) {
    case kLiteral: return t.text;
    case kName: return base;
    case kType: return L"." + type;
    case kCounter: return CounterText(CounterValue(position, rules), rules);
    case kRange: return Mid(base, t.first, int64_t{t.last} - t.first + 1);
    case kRangeFromEnd: {
        if (t.first > length) return {};
        const int64_t e = std::min<int64_t>(t.last, length);
        return Mid(base, length - e + 1, e - t.first + 1);
    }
    case kCount: return Mid(base, t.first, t.last);
    case kCountFromEnd: {
        if (t.first > length) return {};
        const int64_t c = std::min<int64_t>(t.last, length - t.first + 1);
        return Mid(base, length - t.first - c + 2, c);
    }
    default: return {};
    }
}

}  // namespace

int64_t CounterValue(int64_t position, const NameRules& rules) {
    return rules.counterStart + (position - 1) * rules.counterStep;
}

std::wstring CounterText(int64_t value, const NameRules& rules) {
    std::wstring digits = std::to_wstring(value);
    if (rules.padChar.empty()) return digits;
    std::wstring text;
    for (int64_t n = rules.digits - static_cast<int64_t>(digits.size()); n > 0; --n) text += rules.padChar;
    return text + digits;
}

void ReplaceText(std::wstring& op, std::wstring_view vorher, std::wstring_view nachher, bool ignoreCase) {
    if (vorher.empty()) return;
    const std::wstring key = ignoreCase ? toolbox::FoldCase(vorher) : std::wstring(vorher);
    std::wstring haystack = ignoreCase ? toolbox::FoldCase(op) : op;
    std::wstring result;
    size_t from = 0;
    for (size_t hit; (hit = haystack.find(key, from)) != std::wstring::npos; from = hit + key.size()) {
        result.append(op, from, hit - from);
        result.append(nachher);
    }
    result.append(op, from, std::wstring::npos);
    op = std::move(result);
}

std::wstring ApplyCaseMode(std::wstring name, int caseMode) {
    switch (caseMode) {
    case kAllUpper: return toolbox::ToUpper(name);
    case kAllLower: return toolbox::ToLower(name);
    case kInitialUpper:
        name = toolbox::ToLower(name);
        if (!name.empty()) name[0] = toolbox::UpperChar(name[0]);
        return name;
    default: return name;
    }
}

std::wstring BuildNewName(const std::vector<MaskToken>& tokens, const std::wstring& nameOnly, const std::wstring& type,
                          int64_t position, const NameRules& rules) {
    std::wstring base = nameOnly;
    if (!rules.search.empty()) ReplaceText(base, rules.search, rules.replace, true);
    std::wstring name;
    for (const MaskToken& t : tokens) name += Part(t, base, type, position, rules);
    return ApplyCaseMode(std::move(name), rules.caseMode);
}

int MinDigits(int64_t entryCount, int64_t counterStart, int64_t counterStep) {
    return static_cast<int>(std::to_wstring(counterStart + (entryCount - 1) * counterStep).size());
}

std::vector<std::wstring> DigitChoices(int minDigits) {
    std::vector<std::wstring> choices;
    for (int d = minDigits; d <= std::max(minDigits, kMaxDigits); ++d) choices.push_back(std::to_wstring(d));
    return choices;
}

int64_t LeadingNumber(std::wstring_view text) {
    // Whole digits only: reading stops at a point or an exponent. The boxes hold at most eight
    // digits; the bound only keeps the conversion defined.
    const double digits = std::fabs(toolbox::LeadingNumber(text, {.fraction = false}));
    return static_cast<int64_t>(std::min(digits, 1e18));
}

bool CounterBoxTakes(int keyAscii) {
    return (keyAscii >= L'0' && keyAscii <= L'9') || keyAscii == platform::kBackspace;
}

std::wstring PadCharOf(int choice) {
    static constexpr const wchar_t* kPadChars[] = {L"", L"0", L" ", L"_"};
    static_assert(std::size(kPadChars) == std::size(kPadChoices), "one character per choice");
    return choice >= 0 && choice < static_cast<int>(std::size(kPadChars)) ? kPadChars[choice] : L"";
}

}  // namespace pilko
