#pragma once
// The characters that key-press handlers compare (KeyAscii). Without windows.h, so the
// platform-neutral cores can name them too.

namespace platform {

inline constexpr int kBackspace = 8;
inline constexpr int kEnter = 13;
inline constexpr int kCtrlY = 25;
inline constexpr int kSpace = 32;

}  // namespace platform
