#include "phone-book/core/FieldReader.h"

#include "toolbox/core/Digits.h"

#include <cmath>
#include <cstdint>

namespace wendal {

bool FieldReader::AtLineBreak() const { return pos_ < text_.size() && (text_[pos_] == L'\r' || text_[pos_] == L'\n'); }

void FieldReader::SkipLineBreak() {
    if (pos_ < text_.size() && text_[pos_] == L'\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == L'\n') ++pos_;
}

std::wstring FieldReader::ReadLine() {
    const size_t start = pos_;
    while (!AtEnd() && !AtLineBreak()) ++pos_;
    std::wstring line = text_.substr(start, pos_ - start);
    SkipLineBreak();
    return line;
}

void FieldReader::SkipRestOfLine() { ReadLine(); }

bool FieldReader::AtBlankLine() const {
    for (size_t p = pos_; p < text_.size() && text_[p] != L'\r' && text_[p] != L'\n'; ++p)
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
        field.text = text_.substr(start, pos_ - start);
        if (!AtEnd() && text_[pos_] == L'"') ++pos_;
        // Anything between the closing quote and the comma is dropped.
        while (!AtEnd() && text_[pos_] != L',' && !AtLineBreak()) ++pos_;
    } else {
        const size_t start = pos_;
        while (!AtEnd() && text_[pos_] != L',' && !AtLineBreak()) ++pos_;
        field.text = text_.substr(start, pos_ - start);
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
