#pragma once
// Why a file could not be read or written, in the user's words, from the system's error code.
#include <string>

namespace platform {

// The cause for a Win32 error code: a full disk, a file another program uses, a read-only file
// or write-protected disk, access denied, else the system's own text. Empty for 0 (no error) and
// for a code the system has no text for.
std::wstring DescribeFileError(unsigned long code);

}  // namespace platform
