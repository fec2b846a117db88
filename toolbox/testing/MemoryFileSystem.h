#pragma once
// The file-system seam in memory for the cores' tests (natively and under Wine): folders and
// files with their time and attributes, drives of a kind and a capacity whose disk a test can
// change, and failures injected per operation and path. Names compare without regard to case,
// as on Windows, unless the test asks for a case-sensitive disk (a Linux disk under Wine).
#include "toolbox/core/FileSystem.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace toolbox::testing {

struct MemoryNode {
    std::wstring path;  // as spelled; no trailing backslash
    bool folder = false;
    std::string content;
    FileTime modified;
    unsigned attributes = 0;
    std::optional<std::uint64_t> size;  // a size the test gives without the bytes
};

// The operations a failure can hit, combined with |.
enum FileOperation : unsigned {
    kInspectOp = 1 << 0,  // Inspect (the attributes alone never fail)
    kListOp = 1 << 1,     // ListFolder; the listing also leaves out what Inspect cannot tell
    kOpenOp = 1 << 2,     // OpenRead
    kReadOp = 1 << 3,     // reads through an open file, from a position on (what lies before it is read)
    kCreateOp = 1 << 4,   // Create and CreateNew
    kWriteOp = 1 << 5,    // a write through an open file stores half of what it was given
    kCloseOp = 1 << 6,    // Close of an open file
    kCreateFolderOp = 1 << 7,
    kCopyOp = 1 << 8,    // the copy's target
    kRenameOp = 1 << 9,  // Rename and Replace, either name
    kDeleteOp = 1 << 10,
    kSetAttributesOp = 1 << 11,
    // What changes a path: creating, copying onto, renaming, deleting.
    kChangeOps = kCreateOp | kCreateFolderOp | kCopyOp | kRenameOp | kDeleteOp,
};

enum class NameCase { Insensitive, Sensitive };

// Whether a path fits a pattern in which "*" stands for any run of characters (a temporary
// file's unique part: platform::TemporaryPathFor(target, L"*")), without regard to case.
bool PathLike(const std::wstring& pattern, const std::wstring& path);

class MemoryFileSystem : public FileSystem {
public:
    static constexpr FileTime kDefaultTime{2001, 2, 3, 4, 5, 6};

    explicit MemoryFileSystem(NameCase names = NameCase::Insensitive) : names_(names) {}

    // Adds the folder, or the file, and every missing folder above it; a file added again
    // gets the new content.
    void AddFolder(const std::wstring& path);
    void AddFile(const std::wstring& path, const std::string& content = {}, FileTime modified = kDefaultTime,
                 unsigned attributes = 0);
    // A file of that size whose bytes the test does not need (beyond 4 GiB, say).
    void AddSizedFile(const std::wstring& path, std::uint64_t size, FileTime modified = kDefaultTime);
    MemoryNode* Find(const std::wstring& path);
    const MemoryNode* Find(const std::wstring& path) const;
    // The content of a file, or "<missing>".
    std::string Content(const std::wstring& path) const;
    // The paths of all files, sorted; with a pattern (PathLike) those that fit it.
    std::vector<std::wstring> Paths(const std::wstring& pattern = L"*") const;
    // The names directly in a folder (its path ends in a backslash), as spelled.
    std::set<std::wstring> Names(const std::wstring& folder) const;
    // The files below a folder: path relative to it, content.
    std::map<std::wstring, std::string> Files(const std::wstring& folder) const;

    // A drive other than the default fixed one of unlimited size. Writes through Create stop
    // at the capacity, as on a full disk.
    void SetDrive(const std::wstring& root, DriveKind kind, std::uint64_t capacity = UINT64_MAX);
    void SetCapacity(const std::wstring& root, std::uint64_t capacity);
    std::uint64_t Used(const std::wstring& root) const;
    // Takes the disk out of the drive: its files go away and come back to the test. A file open
    // for writing then writes to the disk in the drive, as on a real floppy.
    std::map<std::wstring, std::string> TakeDisk(const std::wstring& root);

    // Makes the operations fail on the path (any path when empty; a pattern as PathLike takes
    // it, so a temporary file can be named before it is made) this many more times (-1:
    // always); reads fail from the position "from" on. A failure notes the error code
    // (LastError), access denied unless the test names another.
    void Fail(unsigned operations, const std::wstring& path = {}, int times = -1, std::uint64_t from = 0,
              unsigned long error = kErrorAccessDenied);

    // Inspecting and listing; what they were asked is counted.
    std::optional<FileFacts> Inspect(const std::wstring& path) override;
    int inspections = 0;
    std::optional<unsigned> Attributes(const std::wstring& path) override;
    std::optional<std::wstring> StoredName(const std::wstring& path) override;
    bool ListFolder(const std::wstring& folder, std::vector<FolderEntry>& entries) override;
    int listings = 0;
    DriveKind KindOfDrive(const std::wstring& root) override;

    // Files' contents.
    std::unique_ptr<InputFile> OpenRead(const std::wstring& path) override;
    std::unique_ptr<OutputFile> Create(const std::wstring& path) override;
    std::unique_ptr<OutputFile> CreateNew(const std::wstring& path) override;

    // Changes of names and attributes.
    bool Rename(const std::wstring& from, const std::wstring& to) override;
    // Wine's quirk: a rename that changes only the case reports success and changes nothing.
    bool caseOnlyRenameIsNoOp = false;
    std::vector<std::pair<std::wstring, std::wstring>> renames;  // Rename and Replace, as called
    bool Replace(const std::wstring& from, const std::wstring& to) override;
    bool CopyToNew(const std::wstring& source, const std::wstring& target) override;
    bool CreateFolder(const std::wstring& path) override;
    bool Delete(const std::wstring& path) override;
    // Fails where Delete is made to fail (kDeleteOp).
    bool RemoveFolder(const std::wstring& path) override;
    bool SetAttributes(const std::wstring& path, unsigned attributes) override;
    // Fails as a creation, a write or a rename of the path would.
    bool WriteSafely(const std::wstring& path, const std::string& bytes) override;

    // For the open files.
    bool Fails(unsigned operation, const std::wstring& path, std::uint64_t position = UINT64_MAX);
    std::uint64_t Room(const std::wstring& path) const;
    // Where reads of the file begin to fail.
    std::optional<std::uint64_t> ReadFailsFrom(const std::wstring& path) const;
    FileTime Tick();

private:
    struct Drive {
        DriveKind kind = DriveKind::Fixed;
        std::uint64_t capacity = UINT64_MAX;
    };
    struct Failure {
        unsigned operations;
        std::wstring path;
        int times;
        std::uint64_t from;
        unsigned long error;
    };
    struct Entry {
        MemoryNode node;
        std::uint64_t order;  // listings keep the order the test built
    };

    std::wstring Key(const std::wstring& path) const;
    // Whether a failure's path (a pattern or a path) names the path.
    bool Hits(const std::wstring& pattern, const std::wstring& path) const;
    bool ParentExists(const std::wstring& path) const;
    // Whether the file (nothing: a new one) may be written at the path, as Windows decides;
    // notes the error when not.
    bool Writable(const MemoryNode* node, const std::wstring& path);
    bool IsBelow(const std::wstring& path, const std::wstring& folder) const;
    MemoryNode& Put(MemoryNode node);
    // Create and CreateNew: the file emptied or made, open for writing.
    std::unique_ptr<OutputFile> Open(const std::wstring& path);
    // Rename and Replace: the file or folder, and all below it, under the new name.
    bool Move(const std::wstring& from, const std::wstring& to);

    NameCase names_;
    std::map<std::wstring, Entry> nodes_;
    std::map<std::wstring, Drive> drives_;
    std::vector<Failure> failures_;
    std::uint64_t nextOrder_ = 0;
    std::uint64_t seconds_ = 0;
};

}  // namespace toolbox::testing
