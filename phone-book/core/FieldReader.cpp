#include "phone-book/core/FieldReader.h"

#include "toolbox/core/Digits.h"

#include <cmath>
#include <cstdint>

namespace wendal {

namespace {

// The length of the line break at the position: 2 for CR LF, 1 for LF alone, 0 for anything
// else, a CR alone too.
size_t LineBreakAt(const std::wstring& text, size_t pos) {
    if (pos >= text.size()) return 0;
    if (text[pos] == L'\n') return 1;
    return text[pos] == L'\r' && pos + 1 < text.size() && text[pos + 1] == L'\n' ? 2 : 0;
}

// A CR alone (a hand edit) is no line break, and no value keeps it.
std::wstring Value(std::wstring text) {
    std::erase(text, L'\r');
    return text;
}

}  // namespace

bool FieldReader::AtLineBreak() const { return LineBreakAt(text_, pos_) > 0; }

void FieldReader::SkipLineBreak() { pos_ += LineBreakAt(text_, pos_); }

std::wstring FieldReader::ReadLine() {
    const size_t start = pos_;
    while (!AtEnd() && !AtLineBreak()) ++pos_;
    std::wstring line = text_.substr(start, pos_ - start);
    SkipLineBreak();
    return line;
}

void FieldReader::SkipRestOfLine() { ReadLine(); }

bool FieldReader::AtBlankLine() const {
    for (size_t p = pos_; p < text_.size() && LineBreakAt(text_, p) == 0; ++p)
        if (text_[p] != L' ' && text_[p] != L'\t') return false;
    return true;
}

Field FieldReader::ReadField() {
    Field field;
    if (AtEnd()) {
        field.endsLine = true;
        field.present = false;
        return field;
    }
    while (!AtEnd() && (text_[pos_] == L' ' || text_[pos_] == L'\t')) ++pos_;
    if (!AtEnd() && text_[pos_] == L'"') {
        ++pos_;
        const size_t start = pos_;
        while (!AtEnd() && text_[pos_] != L'"' && !AtLineBreak()) ++pos_;
        field.text = Value(text_.substr(start, pos_ - start));
        if (!AtEnd() && text_[pos_] == L'"') ++pos_;
        // Anything between the closing quote and the comma is dropped.
        while (!AtEnd() && text_[pos_] != L',' && !AtLineBreak()) ++pos_;
    } else {
        const size_t start = pos_;
        while (!AtEnd() && text_[pos_] != L',' && !AtLineBreak()) ++pos_;
        field.text = Value(text_.substr(start, pos_ - start));
        const auto last = field.text.find_last_not_of(L" \t");
        field.text.erase(last == std::wstring::npos ? 0 : last + 1);
    }
    if (!AtEnd() && text_[pos_] == L',') {
        ++pos_;
        // A comma at the very end of a line leaves one more, empty field on that line.
        return field;
    }
    SkipLineBreak();
    field.endsLine = true;
    return field;
}

std::vector<Field> FieldReader::ReadLineFields() {
    std::vector<Field> fields;
    do fields.push_back(ReadField());
    while (!fields.back().endsLine);
    return fields;
}

std::optional<double> ParseNumber(const std::wstring& field) {
    size_t p = 0;
    if (p < field.size() && (field[p] == L'-' || field[p] == L'+')) ++p;
    const size_t digitsStart = p;
    bool digits = false;
    while (p < field.size() && toolbox::IsAsciiDigit(field[p])) ++p, digits = true;
    if (p < field.size() && field[p] == L'.') {
        ++p;
        while (p < field.size() && toolbox::IsAsciiDigit(field[p])) ++p, digits = true;
    }
    if (!digits || p != field.size()) return std::nullopt;
    // All digits as one whole number, then scaled once: 9.75 is 975 / 100, correctly rounded.
    double mantissa = 0;
    int fractionDigits = 0;
    bool inFraction = false;
    for (size_t i = digitsStart; i < field.size(); ++i) {
        if (field[i] == L'.') {
            inFraction = true;
            continue;
        }
        mantissa = mantissa * 10 + (field[i] - L'0');
        if (inFraction) ++fractionDigits;
    }
    // Hundreds of digits overflow both parts (infinity over infinity): such a field is damaged.
    const double value = mantissa / std::pow(10.0, fractionDigits);
    if (!std::isfinite(value)) return std::nullopt;
    return field[0] == L'-' ? -value : value;
}

std::optional<int16_t> ParseInteger(const std::wstring& field) {
    const auto number = ParseNumber(field);
    if (!number) return std::nullopt;
    const double rounded = std::nearbyint(*number);  // the default rounding: half to even
    if (!(rounded >= INT16_MIN && rounded <= INT16_MAX)) return std::nullopt;
    return static_cast<int16_t>(rounded);
}

}  // namespace wendal
