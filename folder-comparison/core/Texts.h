#pragma once
// The user texts of Sondrak.

namespace sondrak {

inline constexpr wchar_t kTitle[] = L"Sondrak 98-B";

}  // namespace sondrak
