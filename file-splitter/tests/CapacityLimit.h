#pragma once
// The real file system with a drive that holds no more than a floppy: where the test machine
// cannot mount a small file system, writes to the root stop at the capacity as on a full disk.
#include "toolbox/shell/Win32FileSystem.h"

namespace trenzo::fakes {

class CapacityLimitedFiles : public toolbox::Win32FileSystem {
public:
    CapacityLimitedFiles(std::wstring root, std::uint64_t capacity) : root_(std::move(root)), capacity_(capacity) {}
    std::unique_ptr<toolbox::OutputFile> Create(const std::wstring& path) override;

private:
    std::wstring root_;
    std::uint64_t capacity_;
};

}  // namespace trenzo::fakes
