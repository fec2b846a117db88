#pragma once
// Why a file operation failed, in words for the user's message box.
#include <string>

namespace platform {

// The cause behind a system error code (GetLastError, toolbox::FileSystem::LastError) as one
// German sentence: a full disk, a write-protected disk or file, a file another program is using,
// a missing folder or file, a folder where a file was expected, access denied; any other code in
// the system's own words. The path, when given, tells a read-only file and a folder from other
// refusals of access.
std::wstring DescribeFileError(unsigned long code, const std::wstring& path = {});

// A replacement or deletion of a file that another program holds open is refused as "access
// denied"; true when that is the reason (a second opening for deletion tells it apart).
bool IsHeldOpen(const std::wstring& path);

// The system's own words for an error code or HRESULT, one line; empty when it has none.
std::wstring SystemErrorText(unsigned long code);

}  // namespace platform
