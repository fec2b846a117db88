#pragma once
// Why a file operation failed, in the user's words: a core asks, the shell names the system's
// cause (platform::DescribeFileError, toolbox::DescribedCause), a test a text of its own.
#include <string>
#include <string_view>

namespace toolbox {

class FileCause {
public:
    virtual ~FileCause() = default;
    // The system's error code (FileSystem::LastError, 0 when not known) and the file.
    virtual std::wstring Cause(unsigned long error, const std::wstring& path) = 0;
};

// The box about a file that could not be saved, written or made: the program's own text up to
// the file, its line break included ("Die Einstellungen konnten nicht gespeichert werden:\r"),
// the file, and the cause on a line of its own.
std::wstring FileFailureText(std::wstring_view failure, std::wstring_view path, std::wstring_view cause);

}  // namespace toolbox
