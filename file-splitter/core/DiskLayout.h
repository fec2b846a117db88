#pragma once
// The files a set of disks holds: one numbered piece per disk, and on the first disk the
// restore program with its trailer and the optional autorun file.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trenzo {

inline constexpr const wchar_t* kRestoreSourceName = L"ZULK.SYS";
inline constexpr const wchar_t* kRestoreTargetName = L"ZULK.EXE";
inline constexpr const wchar_t* kAutorunName = L"autorun.inf";

// Decimal digits, without the C library's formatting (the restore program stays small).
std::wstring Decimal(std::uint64_t value);

// "ZulkMe" and the last two digits of disk + 1000, ".sys": disk 100 writes ZulkMe00.sys.
std::wstring PieceName(int disk);

// What the restore program needs to rebuild the file.
struct Trailer {
    std::uint64_t length = 0;
    std::wstring folder;       // the source folder with its trailing "\"
    std::wstring storedName;   // the name as the file system reports it
    std::wstring commandName;  // the name as the command line gave it
};

// Four lines, Windows-1252, each ended by CR LF.
std::string TrailerBytes(const Trailer& trailer);
// The trailer from the bytes behind the program's image; nothing when they are not exactly
// four such lines with a plain decimal length.
std::optional<Trailer> ParseTrailer(std::string_view bytes);

std::string AutorunBytes();

}  // namespace trenzo
