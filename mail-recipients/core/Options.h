#pragma once
// The four options of "Optionen.Ini", section [Optionen], and how they are applied at start.
#include <optional>
#include <string>
#include <string_view>

namespace brevix {

inline constexpr const wchar_t* kOptionsSection = L"Optionen";
inline constexpr const wchar_t* kKeyX = L"X";
inline constexpr const wchar_t* kKeyY = L"Y";
inline constexpr const wchar_t* kKeyImmerOben = L"ImmerOben";
inline constexpr const wchar_t* kKeyClient = L"Client";

// The leading decimal number of a value (sign and fraction, no exponent), 0 when there is none.
double OptionNumber(std::wstring_view text);
// A whole number as decimal text.
std::wstring OptionText(double value);

struct Position {
    float left, top;
};
// The stored position, or nothing when the window must be centred: a coordinate below 1 or
// one that would put the window partly off the screen.
std::optional<Position> StoredPosition(double x, double y, float screenWidth, float screenHeight, float formWidth,
                                       float formHeight);

// The state of "Immer oben": 0 or 1; values outside that range give 0.
int AlwaysOnTopState(double stored);

// The client to select at start: -1 when the list is empty, 0 for a value outside the list.
int StartClient(double stored, int clientCount);

// A whole number as the runtime rounds: to nearest, halves to the even neighbour.
long RoundHalfEven(double value);

}  // namespace brevix
