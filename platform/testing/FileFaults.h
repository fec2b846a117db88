#pragma once
// The ways a write to a file fails, for tests of what a program then says and keeps: the file
// held open by another program, the file read-only, the disk full.
#include <windows.h>

#include <memory>
#include <string>

namespace platform::testkit {

// A file that another program holds open while the object lives: nobody else may read, write,
// replace or delete it meanwhile.
class HeldFile {
public:
    // Throws when the file cannot be opened.
    explicit HeldFile(const std::wstring& path);
    ~HeldFile() { Release(); }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    // Lets the file go before the object ends.
    void Release();

private:
    HANDLE handle_;
};

// A file that is read-only while the object lives.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(std::wstring path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

private:
    std::wstring path_;
};

enum class WriteFault { HeldOpen, ReadOnly, DiskFull };
inline constexpr WriteFault kWriteFaults[] = {WriteFault::HeldOpen, WriteFault::ReadOnly, WriteFault::DiskFull};

// For the test's trace.
const char* Name(WriteFault fault);
// The cause that a message box names for it (platform::DescribeFileError's words).
std::wstring CauseOf(WriteFault fault);
// Brings the fault about on the existing file (a full disk: for every file of the process)
// until the returned object ends.
std::shared_ptr<void> Cause(WriteFault fault, const std::wstring& path);

}  // namespace platform::testkit
