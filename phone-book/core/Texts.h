#pragma once
// The user texts of the phone book.

namespace wendal {

inline constexpr wchar_t kTitle[] = L"Wendal";

}  // namespace wendal
