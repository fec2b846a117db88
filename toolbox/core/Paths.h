#pragma once
#include <string>

namespace toolbox {

// The path with one trailing backslash; a path that already ends in "\" comes back unchanged.
std::wstring AddBackslash(const std::wstring& path);

// A temporary file beside a target: "~<name>.<unique>.neu" in the target's folder. The unique
// part keeps the temporary files of several writers and runs apart, so a writer never meets a
// file of that name that it did not make itself.
std::wstring TemporaryPathFor(const std::wstring& target, const std::wstring& unique);
// A unique part for TemporaryPathFor: eight hexadecimal digits, different at each call.
std::wstring UniqueTemporaryPart();

}  // namespace toolbox
