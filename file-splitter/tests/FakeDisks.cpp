#include "FakeDisks.h"

#include "MsgBoxCodes.h"

#include <algorithm>
#include <cstring>

namespace trenzo::fakes {
namespace {

class FakeSource : public SourceFile {
public:
    FakeSource(const std::string& data, std::uint64_t failsFrom) : data_(data), failsFrom_(failsFrom) {}
    std::uint64_t Length() const override { return data_.size(); }
    bool ReadAt(std::uint64_t position, char* buffer, std::size_t size) override {
        if (position + size > data_.size() || position + size > failsFrom_) return false;
        std::memcpy(buffer, data_.data() + position, size);
        return true;
    }

private:
    std::string data_;
    std::uint64_t failsFrom_;
};

class FakeTarget : public TargetFile {
public:
    FakeTarget(FakeDisks& disks, std::wstring name) : disks_(disks), name_(std::move(name)) {}
    std::size_t Write(const char* data, std::size_t size) override {
        std::string* file = disks_.FileOnDisk(name_);
        if (!file) return 0;
        const std::uint64_t room = disks_.disk.capacity - std::min(disks_.disk.capacity, disks_.disk.Used());
        std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(size, room));
        if (disks_.shortWritesLeft > 0 && count > 1 && name_.starts_with(L"ZulkMe")) {
            --disks_.shortWritesLeft;
            count /= 3;
        }
        file->append(data, count);
        disks_.stamps[name_] = ++disks_.clock;
        return count;
    }
    bool Close() override {
        if (int& left = disks_.closeFailures[name_]; left > 0) {
            --left;
            return false;
        }
        return true;
    }

private:
    FakeDisks& disks_;
    std::wstring name_;
};

}  // namespace

std::uint64_t FakeDisk::Used() const {
    std::uint64_t used = 0;
    for (const auto& [name, content] : files) used += content.size();
    return used;
}

void FakeDisks::ChangeDisk(std::uint64_t capacity) {
    taken.push_back(disk);
    disk = FakeDisk{capacity, {}};
}

std::vector<FakeDisk> FakeDisks::AllDisks() const {
    auto all = taken;
    all.push_back(disk);
    return all;
}

bool FakeDisks::OnDrive(const std::wstring& path) { return path.starts_with(kRoot); }
std::wstring FakeDisks::NameOf(const std::wstring& path) { return path.substr(3); }

std::string* FakeDisks::FileOnDisk(const std::wstring& name) {
    auto found = disk.files.find(name);
    return found == disk.files.end() ? nullptr : &found->second;
}

std::unique_ptr<SourceFile> FakeDisks::OpenSource(const std::wstring& path) {
    auto found = outside.find(path);
    if (found == outside.end()) return nullptr;
    return std::make_unique<FakeSource>(found->second, readFailsFrom);
}

std::unique_ptr<TargetFile> FakeDisks::Create(const std::wstring& path) {
    if (!OnDrive(path)) return nullptr;
    const std::wstring name = NameOf(path);
    if (std::find(failingCreates.begin(), failingCreates.end(), name) != failingCreates.end()) return nullptr;
    disk.files[name].clear();
    stamps[name] = ++clock;
    return std::make_unique<FakeTarget>(*this, name);
}

std::optional<std::string> FakeDisks::ReadWholeFile(const std::wstring& path) {
    auto found = outside.find(path);
    if (found == outside.end()) return std::nullopt;
    return found->second;
}

std::optional<std::wstring> FakeDisks::StoredName(const std::wstring& path) {
    if (!outside.contains(path)) return std::nullopt;
    return path.substr(path.rfind(L'\\') + 1);
}

bool FakeDisks::Exists(const std::wstring& path) {
    return OnDrive(path) ? disk.files.contains(NameOf(path)) : outside.contains(path);
}

std::optional<FileStamp> FakeDisks::Stamp(const std::wstring& path) {
    if (!OnDrive(path) || !disk.files.contains(NameOf(path))) return std::nullopt;
    return FileStamp{disk.files[NameOf(path)].size(), stamps[NameOf(path)]};
}

bool FakeDisks::Delete(const std::wstring& path) {
    if (deleteFailuresLeft > 0) {
        --deleteFailuresLeft;
        return false;
    }
    if (!OnDrive(path)) return outside.erase(path) == 1;
    return disk.files.erase(NameOf(path)) == 1;
}

bool FakeDisks::ListFiles(const std::wstring& root, std::vector<std::wstring>& names) {
    if (root != kRoot) return false;
    for (const auto& [name, content] : disk.files) names.push_back(name);
    return true;
}

DriveKind FakeDisks::KindOfDrive(const std::wstring&) { return kind; }

int ScriptedEvents::Ask(const std::wstring& prompt, int style) {
    calls.push_back({prompt, style});
    if (beforeAnswer) beforeAnswer(prompt);
    if (answers.empty()) return platform::vbOK;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

std::vector<std::wstring> ScriptedEvents::Prompts() const {
    std::vector<std::wstring> prompts;
    for (const auto& call : calls) prompts.push_back(call.prompt);
    return prompts;
}

}  // namespace trenzo::fakes
