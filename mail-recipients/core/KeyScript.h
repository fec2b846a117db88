#pragma once
// The key notation of the transfer scripts: characters stand for themselves, "+", "^" and "%"
// hold Shift, Ctrl and Alt for the next key or for a group in parentheses, "~" is Enter,
// named keys and any character stand in braces with an optional repeat count ("{TAB 2}",
// "{+}"). The script becomes a list of key strokes for the platform's keyboard input.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brevix {

// Virtual-key codes of the keys the notation names (the platform's numbering).
namespace vk {
enum : uint16_t {
    Cancel = 0x03,
    Back = 0x08,
    Tab = 0x09,
    Return = 0x0D,
    Shift = 0x10,
    Control = 0x11,
    Menu = 0x12,
    Capital = 0x14,
    Escape = 0x1B,
    Prior = 0x21,
    Next = 0x22,
    End = 0x23,
    Home = 0x24,
    Left = 0x25,
    Up = 0x26,
    Right = 0x27,
    Down = 0x28,
    Snapshot = 0x2C,
    Insert = 0x2D,
    Delete = 0x2E,
    Help = 0x2F,
    F1 = 0x70,
    NumLock = 0x90,
    Scroll = 0x91,
};
}

struct KeyStroke {
    enum Action : uint8_t { Down, Up, Char } action;
    uint16_t code;  // virtual key (Down, Up) or the character typed (Char)
    bool operator==(const KeyStroke&) const = default;
};

struct KeyScriptError {
    size_t position;  // where in the script the fault lies
};

struct ParsedKeys {
    std::vector<KeyStroke> strokes;
    std::optional<KeyScriptError> error;
};

ParsedKeys ParseKeyScript(std::wstring_view script);

// The text with every character that the notation treats as special put in braces, so that
// it is typed as it stands.
std::wstring EscapeKeyText(std::wstring_view text);

}  // namespace brevix
