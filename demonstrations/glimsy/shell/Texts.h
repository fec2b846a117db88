#pragma once
// The user texts of Glimsy.

namespace glimsy {

inline constexpr wchar_t kTitle[] = L"Glimsy";

}  // namespace glimsy
