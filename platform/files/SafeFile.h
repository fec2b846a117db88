#pragma once
// A user's file replaced safely: the new content goes to a temporary file of its own beside the
// target (TemporaryPathFor, created exclusively), written whole and flushed, and one replace puts
// it in place. A failure never leaves a damaged file, nor a file of the user's touched.
#include <string>

namespace platform {

// The target gets the bytes and keeps its attributes (hidden, system, archive); a read-only target
// is refused. False when anything fails, with the failing call's error (GetLastError:
// ERROR_FILE_READ_ONLY for a read-only target, ERROR_SHARING_VIOLATION for one another program
// holds open); the earlier file is then whole and no temporary file of the write is left.
bool WriteFileSafely(const std::wstring& path, const std::string& bytes);

}  // namespace platform
