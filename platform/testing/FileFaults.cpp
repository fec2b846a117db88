#include "platform/testing/FileFaults.h"

#include "platform/testing/FullDisk.h"

#include <stdexcept>

namespace platform::testkit {

HeldFile::HeldFile(const std::wstring& path)
    : handle_(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)) {
    if (handle_ == INVALID_HANDLE_VALUE) throw std::runtime_error("HeldFile: the file cannot be opened");
}

void HeldFile::Release() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
}

ReadOnlyFile::ReadOnlyFile(std::wstring path) : path_(std::move(path)) {
    if (!SetFileAttributesW(path_.c_str(), FILE_ATTRIBUTE_READONLY))
        throw std::runtime_error("ReadOnlyFile: the file cannot be made read-only");
}

ReadOnlyFile::~ReadOnlyFile() { SetFileAttributesW(path_.c_str(), FILE_ATTRIBUTE_NORMAL); }

const char* Name(WriteFault fault) {
    switch (fault) {
    case WriteFault::HeldOpen: return "held open";
    case WriteFault::ReadOnly: return "read-only";
    case WriteFault::DiskFull: return "disk full";
    }
    return "";
}

std::wstring CauseOf(WriteFault fault) {
    switch (fault) {
    case WriteFault::HeldOpen: return L"Die Datei wird von einem anderen Programm benutzt.";
    case WriteFault::ReadOnly: return L"Die Datei ist schreibgesch\u00FCtzt.";
    case WriteFault::DiskFull: return L"Der Datentr\u00E4ger ist voll.";
    }
    return L"";
}

std::shared_ptr<void> Cause(WriteFault fault, const std::wstring& path) {
    switch (fault) {
    case WriteFault::HeldOpen: return std::make_shared<HeldFile>(path);
    case WriteFault::ReadOnly: return std::make_shared<ReadOnlyFile>(path);
    case WriteFault::DiskFull: return std::make_shared<FullDisk>(0);
    }
    return nullptr;
}

}  // namespace platform::testkit
