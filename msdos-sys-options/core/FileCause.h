#pragma once
// Why a file operation failed, in the user's words: the shell names the system's cause
// (platform::DescribeFileError), the tests a text of their own.
#include <string>

namespace vortel {

class FileCause {
public:
    virtual ~FileCause() = default;
    // The system's error code (toolbox::FileSystem::LastError, 0 when not known) and the file.
    virtual std::wstring Cause(unsigned long error, const std::wstring& path) = 0;
};

}  // namespace vortel
