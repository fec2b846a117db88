#pragma once
// The restore program's messages.
#include <string>

namespace trenzo::zulk {

inline constexpr wchar_t kTitle[] = L"Trenzo - Wiederherstellung";
inline constexpr const wchar_t* kBadTrailer =
    L"Dieses Programm enth\u00E4lt keine g\u00FCltige Beschreibung der Sicherung.\r"
    L"Bitte starten Sie ZULK.EXE von der ersten Diskette.";
inline constexpr const wchar_t* kCancelQuestion = L"Wiederherstellung wirklich abbrechen?";
inline constexpr const wchar_t* kNoCopy =
    L"Das Programm konnte nicht in den tempor\u00E4ren Ordner kopiert werden.\rDie Wiederherstellung wird abgebrochen.";

std::wstring BadName(const std::wstring& name);
std::wstring AskFolder(const std::wstring& name);
std::wstring NoFolder(const std::wstring& folder);
std::wstring CannotCreate(const std::wstring& folder);
std::wstring AlreadyThere(const std::wstring& path);
std::wstring InsertDisk(int disk);
std::wstring PieceMissing(const std::wstring& piece, int disk);
std::wstring PieceForeign(const std::wstring& piece, int disk);
std::wstring PieceUnreadable(const std::wstring& piece);
// The cause comes from platform::DescribeFileError.
std::wstring WriteFailed(const std::wstring& cause);
std::wstring NotRenamed(const std::wstring& path);
std::wstring Restored(const std::wstring& path);

}  // namespace trenzo::zulk
