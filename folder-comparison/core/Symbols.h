#pragma once
// Relation symbols of column 2 and the actions they name.
namespace sondrak::symbol {

inline constexpr const wchar_t* Orphan = L"?";
inline constexpr const wchar_t* Shorter = L"<";
inline constexpr const wchar_t* Longer = L">";
inline constexpr const wchar_t* Different = L"<>";
inline constexpr const wchar_t* Equal = L"=";
inline constexpr const wchar_t* CopyLeft = L"<--";   // the second folder's file is newer
inline constexpr const wchar_t* CopyRight = L"-->";  // the first folder's file is newer
inline constexpr const wchar_t* OnlyRight = L"? <--";
inline constexpr const wchar_t* OnlyLeft = L"? -->";
inline constexpr const wchar_t* DeleteRight = L"X->";
inline constexpr const wchar_t* DeleteLeft = L"<-X";
inline constexpr const wchar_t* DeleteBoth = L"XX";
inline constexpr const wchar_t* Skip = L"][";

}  // namespace sondrak::symbol
