#pragma once
#include <string>

namespace toolbox {

// The path with one trailing backslash; a path that already ends in "\" comes back unchanged.
std::wstring AddBackslash(const std::wstring& path);

// The house's temporary file for a target: beside it, named "~<name>.neu". A target has this one
// name, so what a writer stopped half-way left behind is found, and replaced, by the next write
// of that target.
std::wstring TemporaryPathFor(const std::wstring& target);
// True for a name (without folder) that TemporaryPathFor gives.
bool IsTemporaryName(const std::wstring& name);

}  // namespace toolbox
