#pragma once
// The shell's answer to a core that asks why a file operation failed: the system's words
// (platform::DescribeFileError). For toolbox::FileCause itself (`DescribedCause<>`) or for a
// core's interface built on it, whose adapter then adds only the rest
// (`class MsgBoxAsker : public toolbox::DescribedCause<FailureAsker>`).
#include "platform/files/FileError.h"
#include "toolbox/core/FileCause.h"

#include <type_traits>

namespace toolbox {

template <class Interface = FileCause>
class DescribedCause : public Interface {
    static_assert(std::is_base_of_v<FileCause, Interface>, "a cause answers toolbox::FileCause");

public:
    std::wstring Cause(unsigned long error, const std::wstring& path) final {
        return platform::DescribeFileError(error, path);
    }
};

}  // namespace toolbox
