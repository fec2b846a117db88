#pragma once
// Reads the comma-separated fields of the phone-book file: a field ends at a comma or at the
// end of a line; a field in double quotes may hold commas; blanks around a field outside the
// quotes are skipped. A quote left open ends at the end of its line, so a stray quote cannot
// swallow the fields of the following lines. A line ends at CR LF, or at LF alone as an editor
// may leave it; a CR alone ends nothing and is dropped from its field.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wendal {

struct Field {
    std::wstring text;
    bool endsLine = false;  // the field was the last of its line (or of the file)
    bool present = true;    // false when the text had already ended
};

class FieldReader {
public:
    explicit FieldReader(std::wstring text) : text_(std::move(text)) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    // The whole next line, without its line break.
    std::wstring ReadLine();
    // The next field; an empty one, not present, at the end of the text.
    Field ReadField();
    // The fields up to the end of the current line (one, not present, at the end of the text).
    std::vector<Field> ReadLineFields();
    void SkipRestOfLine();
    // True when the rest of the current line holds only blanks.
    bool AtBlankLine() const;

private:
    bool AtLineBreak() const;
    void SkipLineBreak();
    std::wstring text_;
    size_t pos_ = 0;
};

// A number field as the runtime reads it into a 16-bit integer: rounded to the nearest whole
// number, an exact half to the even neighbour. Nothing for text or a value out of range.
std::optional<int16_t> ParseInteger(const std::wstring& field);
std::optional<double> ParseNumber(const std::wstring& field);

}  // namespace wendal
