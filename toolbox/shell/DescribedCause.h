#pragma once
// The causes of failed file operations in the system's words (platform::DescribeFileError), for
// a core that asks them through toolbox::FileCause.
#include "platform/files/FileError.h"
#include "toolbox/core/FileCause.h"

namespace toolbox {

class DescribedCause : public FileCause {
public:
    std::wstring Cause(unsigned long error, const std::wstring& path) override {
        return platform::DescribeFileError(error, path);
    }
};

}  // namespace toolbox
