#pragma once
// Why a file operation failed, in the user's words: a core asks, the shell names the system's
// cause (platform::DescribeFileError, toolbox::DescribedCause), a test a text of its own.
#include <string>

namespace toolbox {

class FileCause {
public:
    virtual ~FileCause() = default;
    // The system's error code (FileSystem::LastError, 0 when not known) and the file.
    virtual std::wstring Cause(unsigned long error, const std::wstring& path) = 0;
};

}  // namespace toolbox
