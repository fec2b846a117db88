#pragma once
// The user texts of Quenzil, the companion program.

namespace ruvon::quenzil {

inline constexpr wchar_t kTitle[] = L"Quenzil";

}  // namespace ruvon::quenzil
