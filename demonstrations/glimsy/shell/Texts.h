#pragma once
// The user texts of Glimsy.

namespace glimsy {

inline constexpr wchar_t kTitle[] = L"Glimsy";

// The tray icon's tips.
inline constexpr wchar_t kShownTip[] = L"Eingesetzt durch ShowSysGlimsy";
inline constexpr wchar_t kChangedTip[] = L"Ge\u00E4ndert durch ChangeSysGlimsy";

// The label names the click the tray reported.
inline constexpr wchar_t kLeftClickName[] = L"cLeftClick";
inline constexpr wchar_t kRightClickName[] = L"cRightClick";
inline constexpr wchar_t kLeftDblClickName[] = L"cLeftDblClick";
inline constexpr wchar_t kRightDblClickName[] = L"cRightDblClick";

}  // namespace glimsy
