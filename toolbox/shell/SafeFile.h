#pragma once
// Whole files read in one pass, and written so that a failure never leaves a damaged file.
#include <optional>
#include <string>

namespace toolbox {

// The file's bytes; nothing when it is missing or cannot be read.
std::optional<std::string> ReadWholeFile(const std::wstring& path);

// Writes the bytes to a temporary file in the target's folder, flushes it and then replaces the
// target, which keeps its attributes (hidden, system, archive). A read-only target is refused.
// false when anything fails; the earlier file is then whole and no temporary file is left, and
// GetLastError tells why (ERROR_FILE_READ_ONLY for a read-only target, ERROR_SHARING_VIOLATION
// for one another program holds open).
bool WriteFileSafely(const std::wstring& path, const std::string& bytes);

}  // namespace toolbox
