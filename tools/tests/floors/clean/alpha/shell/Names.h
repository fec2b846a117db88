#pragma once
inline constexpr wchar_t kAlphaName[] = L"Alpha";
