#pragma once
// INF files must carry 8.3 names: the setup engine of the time copies them under that name.
#include <string>

namespace ruvon {

// The buffer the short form is read into holds 66 characters and the terminating zero.
inline constexpr int kShortPathBuffer = 67;

// True when the short form of the chosen path (empty when there is none or it did not fit)
// ends with the file's name as the file system lists it: the name is its own short name.
bool IsShortInfName(const std::wstring& shortPath, const std::wstring& listedName);

// The folder of the INF file, as its short path gives it, with the trailing backslash.
std::wstring ShortFolderOf(const std::wstring& shortPath, const std::wstring& infName);

}  // namespace ruvon
