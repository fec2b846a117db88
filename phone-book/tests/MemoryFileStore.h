#pragma once
// A folder in memory whose operations can be made to fail one by one.
#include "FileStore.h"

#include <map>
#include <set>

namespace wendal::testing {

class MemoryFileStore : public FileStore {
public:
    std::map<std::wstring, std::string> files;
    std::set<std::wstring> failWrite, failRemove, failRenameFrom;
    std::set<std::wstring> readOnly;  // as on Windows: cannot be removed or overwritten, keeps the flag when renamed

    bool Exists(const std::wstring& name) override { return files.count(name) != 0; }
    std::optional<std::string> Read(const std::wstring& name) override {
        const auto it = files.find(name);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
    bool Write(const std::wstring& name, const std::string& bytes) override {
        if (readOnly.count(name)) return false;
        if (failWrite.count(name)) {
            files[name] = bytes.substr(0, bytes.size() / 2);  // a disk that filled up halfway
            return false;
        }
        files[name] = bytes;
        return true;
    }
    bool Remove(const std::wstring& name) override {
        return !failRemove.count(name) && !readOnly.count(name) && files.erase(name) != 0;
    }
    bool Rename(const std::wstring& from, const std::wstring& to) override {
        if (failRenameFrom.count(from) || !files.count(from) || files.count(to)) return false;
        files[to] = files[from];
        files.erase(from);
        if (readOnly.erase(from)) readOnly.insert(to);
        return true;
    }
    bool MakeWritable(const std::wstring& name) override {
        readOnly.erase(name);
        return files.count(name) != 0;
    }
};

}  // namespace wendal::testing
