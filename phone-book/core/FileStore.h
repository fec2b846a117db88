#pragma once
// The few file operations the phone book needs, so tests can make any of them fail.
#include <optional>
#include <string>

namespace wendal {

class FileStore {
public:
    virtual ~FileStore() = default;
    virtual bool Exists(const std::wstring& name) = 0;
    virtual std::optional<std::string> Read(const std::wstring& name) = 0;
    // Writes the whole file; false when it could not be created or written completely.
    virtual bool Write(const std::wstring& name, const std::string& bytes) = 0;
    virtual bool Remove(const std::wstring& name) = 0;
    virtual bool Rename(const std::wstring& from, const std::wstring& to) = 0;
    // Clears the read-only attribute (a file copied from a CD has it); true when the file is writable.
    virtual bool MakeWritable(const std::wstring& name) = 0;
};

// Files in one folder ("" is the current folder).
class FolderFileStore : public FileStore {
public:
    explicit FolderFileStore(std::wstring folder = {}) : folder_(std::move(folder)) {}
    bool Exists(const std::wstring& name) override;
    std::optional<std::string> Read(const std::wstring& name) override;
    bool Write(const std::wstring& name, const std::string& bytes) override;
    bool Remove(const std::wstring& name) override;
    bool Rename(const std::wstring& from, const std::wstring& to) override;
    bool MakeWritable(const std::wstring& name) override;

private:
    std::wstring Path(const std::wstring& name) const;
    std::wstring folder_;
};

}  // namespace wendal
