#pragma once
// The user texts of Mirelo.

namespace mirelo {

inline constexpr wchar_t kTitle[] = L"Mirelo";

}  // namespace mirelo
