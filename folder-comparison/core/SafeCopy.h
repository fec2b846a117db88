#pragma once
#include "toolbox/core/FileSystem.h"

#include <string>

namespace sondrak {

using toolbox::FileSystem;

// Creates every missing folder on the way to the file, outermost first. Returns 0, or the
// 1-based number of the folder that could not be created.
int PreparePath(FileSystem& fs, const std::wstring& path);

// Creates the folders on the way, then copies the source over the target without ever damaging
// it (FileSystem::CopySafely: a temporary copy of its own beside the target replaces it only when
// it is complete; the source's modification time is kept). Paths that are not full (a side
// without a folder) fail; a failing file operation leaves its cause in FileSystem::LastError.
bool SafeCopy(FileSystem& fs, const std::wstring& source, const std::wstring& target);

// A path that names a drive or share (C:\..., \\server\share\...).
bool IsFullPath(const std::wstring& path);

}  // namespace sondrak
