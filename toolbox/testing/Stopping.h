#pragma once
// A file system that stops the program after a number of changes, as a crash or a power cut
// would: for any file system, in memory for the cores and the real one under Wine. Each change
// is noted by its kind, so a table can name the step a case stops after.
#include "toolbox/core/FileSystem.h"

#include <memory>
#include <string>
#include <vector>

namespace toolbox::testing {

// Thrown where the program stops.
struct Stopped {};

template <class Base>
class Stopping : public Base {
public:
    int changesLeft = -1;               // -1: never stops
    std::vector<std::string> changes;   // the kinds of the changes made: "CreateNew", "Write", "Close", ...
    std::vector<std::wstring> created;  // the files made by Create and CreateNew

    std::unique_ptr<OutputFile> Create(const std::wstring& path) override {
        Step("Create");
        return Watched(Base::Create(path), path);
    }
    std::unique_ptr<OutputFile> CreateNew(const std::wstring& path) override {
        Step("CreateNew");
        return Watched(Base::CreateNew(path), path);
    }
    bool CreateFolder(const std::wstring& path) override { return Step("CreateFolder"), Base::CreateFolder(path); }
    bool CopyToNew(const std::wstring& source, const std::wstring& target) override {
        return Step("CopyToNew"), Base::CopyToNew(source, target);
    }
    bool Rename(const std::wstring& from, const std::wstring& to) override {
        return Step("Rename"), Base::Rename(from, to);
    }
    bool Replace(const std::wstring& from, const std::wstring& to) override {
        return Step("Replace"), Base::Replace(from, to);
    }
    bool Delete(const std::wstring& path) override { return Step("Delete"), Base::Delete(path); }
    bool RemoveFolder(const std::wstring& path) override { return Step("RemoveFolder"), Base::RemoveFolder(path); }
    bool SetAttributes(const std::wstring& path, unsigned attributes) override {
        return Step("SetAttributes"), Base::SetAttributes(path, attributes);
    }
    bool WriteSafely(const std::wstring& path, const std::string& bytes) override {
        return Step("WriteSafely"), Base::WriteSafely(path, bytes);
    }

private:
    // Writes and closing through an open file are changes too.
    class Output : public OutputFile {
    public:
        Output(Stopping& fs, std::unique_ptr<OutputFile> file) : fs_(fs), file_(std::move(file)) {}
        std::size_t Write(const char* data, std::size_t size) override {
            return fs_.Step("Write"), file_->Write(data, size);
        }
        bool Close() override { return fs_.Step("Close"), file_->Close(); }

    private:
        Stopping& fs_;
        std::unique_ptr<OutputFile> file_;
    };

    std::unique_ptr<OutputFile> Watched(std::unique_ptr<OutputFile> file, const std::wstring& path) {
        if (!file) return nullptr;
        created.push_back(path);
        return std::make_unique<Output>(*this, std::move(file));
    }
    void Step(const char* kind) {
        if (changesLeft == 0) throw Stopped{};
        if (changesLeft > 0) --changesLeft;
        changes.push_back(kind);
    }
};

}  // namespace toolbox::testing
