#pragma once
// The ways a write to a file fails, for tests of what a program then says and keeps: the file
// held open by another program, the file read-only, the disk full. And the ways a file that is
// there cannot be read: held open, or a folder in its place.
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

enum class ReadFault { HeldOpen, Folder };
inline constexpr ReadFault kReadFaults[] = {ReadFault::HeldOpen, ReadFault::Folder};

const char* Name(ReadFault fault);
std::wstring CauseOf(ReadFault fault);

// A file that is there but cannot be read: written with the bytes and held open by another
// program until Release, or a folder of its name. What stands at the path is removed at the end.
class UnreadableFile {
public:
    // Throws when the file or folder cannot be made.
    UnreadableFile(ReadFault fault, std::wstring path, const std::string& bytes);
    ~UnreadableFile();
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;

    // The other program lets the file go, so it can be read (and written) again; a folder stays.
    void Release() { held_.reset(); }
    // Nobody wrote over it: the file (let go first) still holds its bytes, or the folder is still
    // there, empty.
    bool Untouched();

private:
    ReadFault fault_;
    std::wstring path_;
    std::string bytes_;
    std::unique_ptr<HeldFile> held_;
};

}  // namespace platform::testkit
