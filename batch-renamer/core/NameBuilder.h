#pragma once
// Builds one new name from the mask tokens, the counter and the case and replace settings.
#include "batch-renamer/core/MaskParser.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pilko {

enum CaseMode : int { kKeepCase = 0, kAllUpper = 1, kAllLower = 2, kInitialUpper = 3 };

struct NameRules {
    int64_t counterStart = 1;
    int64_t counterStep = 1;
    std::wstring padChar;  // "", "0", " " or "_"
    int digits = 1;        // the chosen digit count
    int caseMode = kKeepCase;
    std::wstring search;  // replaced in the name without extension when not empty
    std::wstring replace;
};

// The counter value of the entry at 1-based position `position` of the whole list.
int64_t CounterValue(int64_t position, const NameRules& rules);
// The counter as text, led by the pad character up to the digit count.
std::wstring CounterText(int64_t value, const NameRules& rules);

// Replaces every occurrence left to right; the inserted text is never searched again.
void ReplaceText(std::wstring& op, std::wstring_view vorher, std::wstring_view nachher, bool ignoreCase);

std::wstring ApplyCaseMode(std::wstring name, int caseMode);

// nameOnly: the old name without extension; type: the extension without its dot.
std::wstring BuildNewName(const std::vector<MaskToken>& tokens, const std::wstring& nameOnly, const std::wstring& type,
                          int64_t position, const NameRules& rules);

// Digit counts offered for the counter: from the width of the last counter value up to 12.
inline constexpr int kMaxDigits = 12;
int MinDigits(int64_t entryCount, int64_t counterStart, int64_t counterStep);
std::vector<std::wstring> DigitChoices(int minDigits);

// The counter boxes: the absolute integer part of the number the text begins with, else 0.
int64_t LeadingNumber(std::wstring_view text);
// The counter boxes take the digits and Backspace; every other typed character is swallowed.
bool CounterBoxTakes(int keyAscii);

// The leading character of a choice of the leading-character box (kPadChoices): none, "0", a
// blank or "_"; none without a choice.
std::wstring PadCharOf(int choice);

}  // namespace pilko
