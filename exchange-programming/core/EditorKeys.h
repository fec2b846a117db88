#pragma once
// The editor's key help: a letter and a blank expand to a keyword, a separator character and a
// blank to a separator line, and Ctrl+Y cuts the current line.
#include <optional>
#include <string>

namespace telvix {

// Replace the selection [start, start + length) of the editor's text by text.
struct Edit {
    int start;
    int length;
    std::wstring replacement;
};

// What the key help does with a typed key instead of typing it: the edit, and whether the text it
// replaces goes to the clipboard first (a cut).
struct KeyHelp {
    Edit edit;
    bool toClipboard;
};
// A blank may expand (ExpandOnBlank), Ctrl+Y cuts the current line (LineToCut); nothing when the
// key is to be typed as usual.
std::optional<KeyHelp> KeyHelpFor(int key, const std::wstring& text, int caret, int lineLen);

// The expansion for a blank typed with the caret at caret (characters in front of it);
// nothing when the blank is to be typed as usual.
std::optional<Edit> ExpandOnBlank(const std::wstring& text, int caret, int lineLen);

// The current line with its LF (to the end of the text in the last line): what Ctrl+Y cuts.
Edit LineToCut(const std::wstring& text, int caret);

}  // namespace telvix
