#include "folder-comparison/core/Comparison.h"
#include "folder-comparison/core/FolderDrop.h"
#include "folder-comparison/core/Synchronisation.h"
#include "folder-comparison/tests/RecordingEvents.h"
#include "toolbox/testing/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>

using namespace sondrak;
using namespace sondrak::fakes;
using namespace toolbox::testing;
using toolbox::FileTime;
using toolbox::kErrorAccessDenied, toolbox::kErrorDiskFull, toolbox::kErrorFileNotFound, toolbox::kErrorPathNotFound;

namespace {

constexpr FileTime kOld{1999, 1, 1, 10, 0, 0};
constexpr FileTime kNew{2003, 7, 8, 9, 10, 11};
constexpr FileTime kLater{2004, 2, 3, 4, 5, 6};  // written after the comparison

// The cause as the fake words it: the error code and the file.
std::wstring Why(unsigned long error, const std::wstring& path) {
    return L"Fehler " + std::to_wstring(error) + L" bei '" + path + L"'";
}

// The cause when a file changed after the comparison, as the box shows it.
std::wstring Changed(const std::wstring& path) {
    return L"Die Datei '" + path + L"'\rwurde nach dem Vergleich ge\u00E4ndert.";
}

struct ScriptedAsker : FailureAsker {
    std::deque<FailureAnswer> answers;
    std::vector<std::wstring> messages;
    std::function<void(std::size_t box)> whileOpen;  // the box's number, from 1
    std::wstring Cause(unsigned long error, const std::wstring& path) override { return Why(error, path); }
    FailureAnswer AskOnFailure(const std::wstring& message) override {
        messages.push_back(message);
        if (whileOpen) whileOpen(messages.size());
        if (answers.empty()) throw std::runtime_error("unexpected failure box");
        FailureAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
};

// The list's reading of a file as it is in the fake: its size and time.
std::optional<FileStamp> Seen(const MemoryFileSystem& fs, const std::wstring& path) {
    const MemoryNode* node = fs.Find(path);
    if (!node) return std::nullopt;
    return FileStamp{node->content.size(), node->modified};
}

class Sync : public ::testing::Test {
protected:
    Sync() {
        list.leftFolder = L"C:\\L\\";
        list.rightFolder = L"D:\\R\\";
        fs.AddFolder(L"C:\\L");
        fs.AddFolder(L"D:\\R");
    }
    // A row as the comparison left it: its files as they are now.
    void AddRow(const std::wstring& left, const std::wstring& symbol, const std::wstring& right) {
        list.rows.push_back({.left = left,
                             .symbol = symbol,
                             .right = right,
                             .leftSeen = left.empty() ? std::nullopt : Seen(fs, list.leftFolder + left),
                             .rightSeen = right.empty() ? std::nullopt : Seen(fs, list.rightFolder + right)});
    }
    std::string Content(const std::wstring& path) {
        const MemoryNode* node = fs.Find(path);
        return node ? node->content : "<missing>";
    }
    bool Run() { return Synchronise(list, fs, events, asker); }

    MemoryFileSystem fs;
    ComparisonList list;
    RecordingEvents events;
    ScriptedAsker asker;
};

// The failure boxes, the cause after the question.
std::wstring CopyBox(const std::wstring& from, const std::wstring& to, const std::wstring& cause) {
    return L"Abgleichsfehler:\r\rDie Datei '" + from + L"'\rkonnte nicht nach '" + to +
           L"'\rkopiert werden.\r\rBitte quittieren oder abbrechen\r\r" + cause;
}

std::wstring DeleteBox(const std::wstring& path, const std::wstring& cause) {
    return L"Abgleichsfehler:\r\rDie Datei '" + path +
           L"'\rkonnte nicht gel\u00F6scht werden.\r\r"
           L"Bitte quittieren oder abbrechen\r\r" +
           cause;
}

// A copy's cause names its target.
std::wstring CopyMessage(const std::wstring& from, const std::wstring& to, unsigned long error) {
    return CopyBox(from, to, Why(error, to));
}

}  // namespace

TEST_F(Sync, EachActionOnDisk) {
    fs.AddFile(L"C:\\L\\new.txt", "new", kNew);
    fs.AddFile(L"D:\\R\\NEW.TXT", "old", kOld);
    fs.AddFile(L"C:\\L\\old.txt", "old", kOld);
    fs.AddFile(L"D:\\R\\old.txt", "new", kNew);
    fs.AddFile(L"C:\\L\\a\\b\\only-left.txt", "ol", kOld);
    fs.AddFile(L"D:\\R\\x\\only-right.txt", "or", kNew);
    fs.AddFile(L"D:\\R\\del-right.txt", "1");
    fs.AddFile(L"C:\\L\\del-left.txt", "1");
    fs.AddFile(L"D:\\R\\keep-left.txt", "1");
    fs.AddFile(L"C:\\L\\both.txt", "1");
    fs.AddFile(L"D:\\R\\both.txt", "1");
    fs.AddFile(L"C:\\L\\same.txt", "1");
    fs.AddFile(L"D:\\R\\same.txt", "1");
    AddRow(L"new.txt", L"-->", L"NEW.TXT");
    AddRow(L"old.txt", L"<--", L"old.txt");
    AddRow(L"a\\b\\only-left.txt", L"-->", L"");
    AddRow(L"", L"<--", L"x\\only-right.txt");
    AddRow(L"keep-left.txt", L"X->", L"del-right.txt");
    AddRow(L"del-left.txt", L"<-X", L"");
    AddRow(L"both.txt", L"XX", L"both.txt");
    AddRow(L"same.txt", L"=", L"same.txt");
    AddRow(L"same.txt", L"][", L"same.txt");
    AddRow(L"same.txt", L"? -->", L"");
    AddRow(L"same.txt", L"", L"same.txt");  // not compared yet
    EXPECT_TRUE(Run());

    EXPECT_TRUE(list.rows.empty());
    EXPECT_EQ(Content(L"D:\\R\\NEW.TXT"), "new");
    EXPECT_EQ(fs.Find(L"D:\\R\\NEW.TXT")->modified.year, kNew.year);  // the source's time is kept
    EXPECT_EQ(Content(L"C:\\L\\old.txt"), "new");
    EXPECT_EQ(fs.Find(L"C:\\L\\old.txt")->modified.second, kNew.second);
    EXPECT_EQ(Content(L"D:\\R\\a\\b\\only-left.txt"), "ol");  // folders on the way created
    EXPECT_EQ(Content(L"C:\\L\\x\\only-right.txt"), "or");
    EXPECT_EQ(Content(L"D:\\R\\del-right.txt"), "<missing>");
    EXPECT_EQ(Content(L"C:\\L\\del-left.txt"), "<missing>");
    EXPECT_EQ(Content(L"C:\\L\\both.txt"), "<missing>");
    EXPECT_EQ(Content(L"D:\\R\\both.txt"), "<missing>");
    EXPECT_EQ(Content(L"C:\\L\\same.txt"), "1");
    EXPECT_EQ(Content(L"D:\\R\\same.txt"), "1");
    // No temporary file stays behind.
    EXPECT_EQ(fs.Paths(L"*\\~*.neu"), std::vector<std::wstring>{});
    EXPECT_EQ(events.removed.size(), 11u);
    EXPECT_EQ(events.removed.front(), 10u);  // from the last row up
    EXPECT_DOUBLE_EQ(events.progress.back(), 0.0);
    EXPECT_EQ(events.handedOn, 11);
}

TEST_F(Sync, SideWithoutFolderOrFileIsACopyFailure) {
    fs.AddFile(L"C:\\L\\f.txt", "x");
    list.rightFolder.clear();  // no second folder was dropped
    AddRow(L"f.txt", L"-->", L"");
    AddRow(L"", L"-->", L"g.txt");  // popup arrow on a row only the second folder has
    asker.answers = {FailureAnswer::Ignore, FailureAnswer::Ignore};
    EXPECT_TRUE(Run());
    EXPECT_EQ(asker.messages, (std::vector<std::wstring>{CopyMessage(L"", L"g.txt", kErrorFileNotFound),
                                                         CopyMessage(L"C:\\L\\f.txt", L"f.txt", kErrorPathNotFound)}));
    EXPECT_EQ(fs.Paths(), (std::vector<std::wstring>{L"C:\\L\\f.txt"}));
    EXPECT_EQ(list.rows.size(), 2u);
}

TEST_F(Sync, EmptyListOnlyResetsTheGauge) {
    EXPECT_TRUE(Run());
    EXPECT_EQ(events.progress, (std::vector<double>{0.0}));
}

// Files of the user's named as temporary files are, read-only or not, beside the target and the
// source: the copy leaves them as they are, and they are synchronised like any other.
TEST_F(Sync, FilesNamedLikeTemporaryFilesAreTheUsers) {
    fs.AddFile(L"C:\\L\\Bericht.doc", "neu", kNew);
    fs.AddFile(L"D:\\R\\Bericht.doc", "alt", kOld);
    fs.AddFile(L"D:\\R\\~Bericht.doc.neu", "Notiz", kOld, toolbox::kReadOnly);
    fs.AddFile(L"D:\\R\\~Bericht.doc.0a1b2c3d.neu", "Entwurf", kOld);
    fs.AddFile(L"C:\\L\\~Brief.txt.neu", "links", kNew);
    fs.AddFile(L"D:\\R\\~Brief.txt.neu", "rechts", kOld);
    fs.AddFile(L"C:\\L\\~weg.neu", "weg");
    AddRow(L"Bericht.doc", L"-->", L"Bericht.doc");
    AddRow(L"~Brief.txt.neu", L"-->", L"~Brief.txt.neu");
    AddRow(L"~weg.neu", L"<-X", L"");
    EXPECT_TRUE(Run());
    EXPECT_TRUE(asker.messages.empty());
    EXPECT_EQ(fs.Files(L"D:\\R\\"), (std::map<std::wstring, std::string>{{L"Bericht.doc", "neu"},
                                                                         {L"~Bericht.doc.neu", "Notiz"},
                                                                         {L"~Bericht.doc.0a1b2c3d.neu", "Entwurf"},
                                                                         {L"~Brief.txt.neu", "links"}}));
    EXPECT_EQ(fs.Find(L"D:\\R\\~Bericht.doc.neu")->attributes, unsigned{toolbox::kReadOnly});
    EXPECT_EQ(fs.Files(L"C:\\L\\"),
              (std::map<std::wstring, std::string>{{L"Bericht.doc", "neu"}, {L"~Brief.txt.neu", "links"}}));
}

namespace {

constexpr const wchar_t* kLeftF = L"C:\\L\\f.txt";
constexpr const wchar_t* kRightF = L"D:\\R\\f.txt";

struct File {
    std::wstring path;
    std::string content;
    FileTime time = kOld;
};

// A file as a failure shows it: "path: content, time".
std::string Shown(const std::wstring& path, const std::string& content, const FileTime& t) {
    char time[32];
    std::snprintf(time, sizeof time, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return std::string(path.begin(), path.end()) + ": " + content + ", " + time;
}

std::vector<std::string> Shown(const std::vector<File>& files) {
    std::vector<std::string> shown;
    for (const File& f : files) shown.push_back(Shown(f.path, f.content, f.time));
    std::sort(shown.begin(), shown.end());
    return shown;
}

std::vector<std::string> Disk(const MemoryFileSystem& fs) {
    std::vector<std::string> shown;
    for (const std::wstring& path : fs.Paths()) {
        const MemoryNode* node = fs.Find(path);
        shown.push_back(Shown(node->path, node->content, node->modified));
    }
    std::sort(shown.begin(), shown.end());
    return shown;
}

// What a step meets after the comparison, and how the user answers its box.
struct Answered {
    const char* what;
    std::vector<File> disk;                           // as the comparison read it
    std::vector<std::array<const wchar_t*, 3>> rows;  // left, symbol, right
    void (*then)(MemoryFileSystem&);                  // after the comparison: a failure set, a file written
    std::vector<FailureAnswer> answers;
    std::vector<std::wstring> boxes;
    bool finished;                       // false: the user aborted
    std::vector<std::wstring> rowsLeft;  // "left|symbol|right"
    std::vector<File> diskAfter;
    void (*whileOpen)(MemoryFileSystem&, std::size_t box) = nullptr;
};

const std::vector<File> kCopyRight = {{kLeftF, "new contents", kNew}, {kRightF, "old", kOld}};
const std::vector<File> kBoth = {{kLeftF, "1"}, {kRightF, "1"}};

}  // namespace

// Before a row is carried out, every file it replaces, deletes or copies from is checked against
// what the comparison read; a failed step, ours or the system's, asks Abbruch, Wiederholen or
// Ignorieren.
TEST(SyncAnswers, EachFailureAndEachAnswer) {
    using enum FailureAnswer;
    const std::vector<Answered> cases = {
        {.what = "a replacement failing once: Retry copies",
         .disk = kCopyRight,
         .rows = {{L"f.txt", L"-->", L"f.txt"}},
         .then = [](MemoryFileSystem& fs) { fs.Fail(kChangeOps, kRightF, 1); },
         .answers = {Retry},
         .boxes = {CopyMessage(kLeftF, kRightF, kErrorAccessDenied)},
         .finished = true,
         .rowsLeft = {},
         .diskAfter = {{kLeftF, "new contents", kNew}, {kRightF, "new contents", kNew}}},
        {.what = "a copy failing always: Retry, then Ignore keeps the row and the old target",
         .disk = kCopyRight,
         .rows = {{L"f.txt", L"-->", L"f.txt"}},
         .then = [](MemoryFileSystem& fs) { fs.Fail(kChangeOps, kRightF, -1); },
         .answers = {Retry, Ignore},
         .boxes = {CopyMessage(kLeftF, kRightF, kErrorAccessDenied), CopyMessage(kLeftF, kRightF, kErrorAccessDenied)},
         .finished = true,
         .rowsLeft = {L"f.txt|-->|f.txt"},
         .diskAfter = kCopyRight},
        {.what = "a full disk",
         .disk = kCopyRight,
         .rows = {{L"f.txt", L"-->", L"f.txt"}},
         .then = [](MemoryFileSystem& fs) { fs.Fail(kCopyOp, L"", -1, 0, kErrorDiskFull); },
         .answers = {Ignore},
         .boxes = {CopyMessage(kLeftF, kRightF, kErrorDiskFull)},
         .finished = true,
         .rowsLeft = {L"f.txt|-->|f.txt"},
         .diskAfter = kCopyRight},
        {.what = "a read-only target",
         .disk = kCopyRight,
         .rows = {{L"f.txt", L"-->", L"f.txt"}},
         .then = [](MemoryFileSystem& fs) { fs.SetAttributes(kRightF, toolbox::kReadOnly); },
         .answers = {Ignore},
         .boxes = {CopyMessage(kLeftF, kRightF, kErrorAccessDenied)},
         .finished = true,
         .rowsLeft = {L"f.txt|-->|f.txt"},
         .diskAfter = kCopyRight},
        {.what = "the source went after the comparison: the system's cause",
         .disk = kCopyRight,
         .rows = {{L"f.txt", L"-->", L"f.txt"}},
         .then = [](MemoryFileSystem& fs) { fs.Delete(kLeftF); },
         .answers = {Ignore},
         .boxes = {CopyMessage(kLeftF, kRightF, kErrorFileNotFound)},
         .finished = true,
         .rowsLeft = {L"f.txt|-->|f.txt"},
         .diskAfter = {{kRightF, "old", kOld}}},
        {.what = "the target went after the comparison: it is made anew",
         .disk = kCopyRight,
         .rows = {{L"f.txt", L"-->", L"f.txt"}},
         .then = [](MemoryFileSystem& fs) { fs.Delete(kRightF); },
         .answers = {},
         .boxes = {},
         .finished = true,
         .rowsLeft = {},
         .diskAfter = {{kLeftF, "new contents", kNew}, {kRightF, "new contents", kNew}}},
        {.what = "the target was written to after the comparison: Retry checks again, Ignore keeps it",
         .disk = kCopyRight,
         .rows = {{L"f.txt", L"-->", L"f.txt"}},
         .then = [](MemoryFileSystem& fs) { fs.AddFile(kRightF, "my work", kLater); },
         .answers = {Retry, Ignore},
         .boxes = {CopyBox(kLeftF, kRightF, Changed(kRightF)), CopyBox(kLeftF, kRightF, Changed(kRightF))},
         .finished = true,
         .rowsLeft = {L"f.txt|-->|f.txt"},
         .diskAfter = {{kLeftF, "new contents", kNew}, {kRightF, "my work", kLater}}},
        {.what = "only the target's time changed: Abort",
         .disk = kCopyRight,
         .rows = {{L"f.txt", L"-->", L"f.txt"}},
         .then = [](MemoryFileSystem& fs) { fs.AddFile(kRightF, "new", kLater); },
         .answers = {Abort},
         .boxes = {CopyBox(kLeftF, kRightF, Changed(kRightF))},
         .finished = false,
         .rowsLeft = {L"f.txt|-->|f.txt"},
         .diskAfter = {{kLeftF, "new contents", kNew}, {kRightF, "new", kLater}}},
        {.what = "only the target's size changed",
         .disk = kCopyRight,
         .rows = {{L"f.txt", L"-->", L"f.txt"}},
         .then = [](MemoryFileSystem& fs) { fs.AddFile(kRightF, "older", kOld); },
         .answers = {Ignore},
         .boxes = {CopyBox(kLeftF, kRightF, Changed(kRightF))},
         .finished = true,
         .rowsLeft = {L"f.txt|-->|f.txt"},
         .diskAfter = {{kLeftF, "new contents", kNew}, {kRightF, "older", kOld}}},
        {.what = "the target back as it was at the second box: Retry copies",
         .disk = kCopyRight,
         .rows = {{L"f.txt", L"-->", L"f.txt"}},
         .then = [](MemoryFileSystem& fs) { fs.AddFile(kRightF, "my work", kLater); },
         .answers = {Retry, Retry},
         .boxes = {CopyBox(kLeftF, kRightF, Changed(kRightF)), CopyBox(kLeftF, kRightF, Changed(kRightF))},
         .finished = true,
         .rowsLeft = {},
         .diskAfter = {{kLeftF, "new contents", kNew}, {kRightF, "new contents", kNew}},
         .whileOpen =
             [](MemoryFileSystem& fs, std::size_t box) {
                 if (box == 2) fs.AddFile(kRightF, "old", kOld);
             }},
        {.what = "a file turned up where a one-sided row copies to",
         .disk = {{L"C:\\L\\only.txt", "L"}},
         .rows = {{L"only.txt", L"-->", L""}},
         .then = [](MemoryFileSystem& fs) { fs.AddFile(L"D:\\R\\only.txt", "my work", kLater); },
         .answers = {Ignore},
         .boxes = {CopyBox(L"C:\\L\\only.txt", L"D:\\R\\only.txt", Changed(L"D:\\R\\only.txt"))},
         .finished = true,
         .rowsLeft = {L"only.txt|-->|"},
         .diskAfter = {{L"C:\\L\\only.txt", "L"}, {L"D:\\R\\only.txt", "my work", kLater}}},
        {.what = "the source changed after the comparison",
         .disk = kCopyRight,
         .rows = {{L"f.txt", L"-->", L"f.txt"}},
         .then = [](MemoryFileSystem& fs) { fs.AddFile(kLeftF, "newer still", kLater); },
         .answers = {Ignore},
         .boxes = {CopyBox(kLeftF, kRightF, Changed(kLeftF))},
         .finished = true,
         .rowsLeft = {L"f.txt|-->|f.txt"},
         .diskAfter = {{kLeftF, "newer still", kLater}, {kRightF, "old", kOld}}},
        {.what = "<--: the left target changed",
         .disk = {{kLeftF, "old", kOld}, {kRightF, "new contents", kNew}},
         .rows = {{L"f.txt", L"<--", L"f.txt"}},
         .then = [](MemoryFileSystem& fs) { fs.AddFile(kLeftF, "my work", kLater); },
         .answers = {Ignore},
         .boxes = {CopyBox(kRightF, kLeftF, Changed(kLeftF))},
         .finished = true,
         .rowsLeft = {L"f.txt|<--|f.txt"},
         .diskAfter = {{kLeftF, "my work", kLater}, {kRightF, "new contents", kNew}}},
        {.what = "X->: the file to delete changed",
         .disk = kBoth,
         .rows = {{L"f.txt", L"X->", L"f.txt"}},
         .then = [](MemoryFileSystem& fs) { fs.AddFile(kRightF, "my work", kLater); },
         .answers = {Ignore},
         .boxes = {DeleteBox(kRightF, Changed(kRightF))},
         .finished = true,
         .rowsLeft = {L"f.txt|X->|f.txt"},
         .diskAfter = {{kLeftF, "1"}, {kRightF, "my work", kLater}}},
        {.what = "X->: the file went after the comparison",
         .disk = kBoth,
         .rows = {{L"f.txt", L"X->", L"f.txt"}},
         .then = [](MemoryFileSystem& fs) { fs.Delete(kRightF); },
         .answers = {Ignore},
         .boxes = {DeleteBox(kRightF, Why(kErrorFileNotFound, kRightF))},
         .finished = true,
         .rowsLeft = {L"f.txt|X->|f.txt"},
         .diskAfter = {{kLeftF, "1"}}},
        {.what = "X-> on a row without a file on that side",
         .disk = {},
         .rows = {{L"f.txt", L"X->", L""}},
         .then = [](MemoryFileSystem&) {},
         .answers = {Ignore},
         .boxes = {DeleteBox(L"", Why(kErrorFileNotFound, L""))},
         .finished = true,
         .rowsLeft = {L"f.txt|X->|"},
         .diskAfter = {}},
        {.what = "XX: Ignore on the first deletion still deletes the second; the row stays",
         .disk = kBoth,
         .rows = {{L"f.txt", L"XX", L"f.txt"}},
         .then = [](MemoryFileSystem& fs) { fs.Fail(kChangeOps, kLeftF, -1); },
         .answers = {Ignore},
         .boxes = {DeleteBox(kLeftF, Why(kErrorAccessDenied, kLeftF))},
         .finished = true,
         .rowsLeft = {L"f.txt|XX|f.txt"},
         .diskAfter = {{kLeftF, "1"}}},
        {.what = "XX: Ignore, then a Retry that succeeds; the row stays",
         .disk = kBoth,
         .rows = {{L"f.txt", L"XX", L"f.txt"}},
         .then =
             [](MemoryFileSystem& fs) {
                 fs.Fail(kChangeOps, kLeftF, -1);
                 fs.Fail(kChangeOps, kRightF, 1);
             },
         .answers = {Ignore, Retry},
         .boxes = {DeleteBox(kLeftF, Why(kErrorAccessDenied, kLeftF)),
                   DeleteBox(kRightF, Why(kErrorAccessDenied, kRightF))},
         .finished = true,
         .rowsLeft = {L"f.txt|XX|f.txt"},
         .diskAfter = {{kLeftF, "1"}}},
        {.what = "XX: Abort on the first deletion leaves the second file",
         .disk = kBoth,
         .rows = {{L"f.txt", L"XX", L"f.txt"}},
         .then = [](MemoryFileSystem& fs) { fs.Fail(kChangeOps, kLeftF, -1); },
         .answers = {Abort},
         .boxes = {DeleteBox(kLeftF, Why(kErrorAccessDenied, kLeftF))},
         .finished = false,
         .rowsLeft = {L"f.txt|XX|f.txt"},
         .diskAfter = kBoth},
        {.what = "XX: the first file changed, Abort leaves the second",
         .disk = kBoth,
         .rows = {{L"f.txt", L"XX", L"f.txt"}},
         .then = [](MemoryFileSystem& fs) { fs.AddFile(kLeftF, "my work", kLater); },
         .answers = {Abort},
         .boxes = {DeleteBox(kLeftF, Changed(kLeftF))},
         .finished = false,
         .rowsLeft = {L"f.txt|XX|f.txt"},
         .diskAfter = {{kLeftF, "my work", kLater}, {kRightF, "1"}}},
        {.what = "XX: the first file changed, Ignore still deletes the unchanged second",
         .disk = kBoth,
         .rows = {{L"f.txt", L"XX", L"f.txt"}},
         .then = [](MemoryFileSystem& fs) { fs.AddFile(kLeftF, "my work", kLater); },
         .answers = {Ignore},
         .boxes = {DeleteBox(kLeftF, Changed(kLeftF))},
         .finished = true,
         .rowsLeft = {L"f.txt|XX|f.txt"},
         .diskAfter = {{kLeftF, "my work", kLater}}},
        {.what = "Abort leaves the failing row and all above",
         .disk = {{L"D:\\R\\1", "1"}, {L"D:\\R\\2", "1"}, {L"D:\\R\\3", "1"}, {L"D:\\R\\4", "1"}},
         .rows = {{L"", L"X->", L"1"}, {L"", L"X->", L"2"}, {L"", L"X->", L"3"}, {L"", L"X->", L"4"}},
         .then = [](MemoryFileSystem& fs) { fs.Fail(kChangeOps, L"D:\\R\\2", -1); },
         .answers = {Abort},
         .boxes = {DeleteBox(L"D:\\R\\2", Why(kErrorAccessDenied, L"D:\\R\\2"))},
         .finished = false,
         .rowsLeft = {L"|X->|1", L"|X->|2"},
         .diskAfter = {{L"D:\\R\\1", "1"}, {L"D:\\R\\2", "1"}}},
    };
    for (const Answered& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryFileSystem fs;
        ComparisonList list;
        list.leftFolder = L"C:\\L\\";
        list.rightFolder = L"D:\\R\\";
        for (const File& f : c.disk) fs.AddFile(f.path, f.content, f.time);
        for (const auto& [left, symbol, right] : c.rows)
            list.rows.push_back({.left = left,
                                 .symbol = symbol,
                                 .right = right,
                                 .leftSeen = *left ? Seen(fs, list.leftFolder + left) : std::nullopt,
                                 .rightSeen = *right ? Seen(fs, list.rightFolder + right) : std::nullopt});
        c.then(fs);
        RecordingEvents events;
        ScriptedAsker asker;
        asker.answers.assign(c.answers.begin(), c.answers.end());
        if (c.whileOpen) asker.whileOpen = [&](std::size_t box) { c.whileOpen(fs, box); };
        EXPECT_EQ(Synchronise(list, fs, events, asker), c.finished);
        EXPECT_EQ(asker.messages, c.boxes);
        EXPECT_TRUE(asker.answers.empty());
        std::vector<std::wstring> rowsLeft;
        for (const Row& row : list.rows) rowsLeft.push_back(row.left + L"|" + row.symbol + L"|" + row.right);
        EXPECT_EQ(rowsLeft, c.rowsLeft);
        EXPECT_EQ(Disk(fs), Shown(c.diskAfter));
        EXPECT_DOUBLE_EQ(events.progress.back(), 0.0);
    }
}

// What the synchronisation checks is what the list read last: the drop, or the comparison after it
// (one-sided rows included), in either mode.
TEST(SyncAnswers, TheListsLastReadingIsWhatMustStillHold) {
    struct Case {
        const char* what;
        std::optional<CompareMode> compare;
        bool changedBeforeTheComparison;
        bool oneSided;  // the row only the first folder has; its source changes
        bool box;
    } cases[] = {
        {"dropped, changed, never compared", std::nullopt, false, false, true},
        {"changed before the date comparison", CompareMode::Date, true, false, false},
        {"changed after the date comparison", CompareMode::Date, false, false, true},
        {"changed after the binary comparison", CompareMode::Binary, false, false, true},
        {"one-sided, changed before the comparison", CompareMode::Date, true, true, false},
        {"one-sided, changed after the comparison", CompareMode::Binary, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryFileSystem fs;
        fs.AddFile(kLeftF, "new contents", kNew);
        fs.AddFolder(L"D:\\R");
        if (!c.oneSided) fs.AddFile(kRightF, "old", kOld);
        const std::wstring changing = c.oneSided ? kLeftF : kRightF;
        ComparisonList list;
        RecordingEvents events;
        FillFromFolder(list, Side::First, L"C:\\L\\", fs, events);
        FillFromFolder(list, Side::Second, L"D:\\R\\", fs, events);
        if (c.changedBeforeTheComparison) fs.AddFile(changing, "my work", kLater);
        if (c.compare) Compare(list, *c.compare, fs, events);
        if (!c.changedBeforeTheComparison) fs.AddFile(changing, "my work", kLater);
        ASSERT_EQ(list.rows.size(), 1u);
        list.rows[0].symbol = L"-->";  // set by hand
        ScriptedAsker asker;
        asker.answers = {FailureAnswer::Ignore};
        EXPECT_TRUE(Synchronise(list, fs, events, asker));
        if (c.box) {
            EXPECT_EQ(asker.messages, (std::vector<std::wstring>{CopyBox(kLeftF, kRightF, Changed(changing))}));
            EXPECT_EQ(fs.Content(kRightF), c.oneSided ? "<missing>" : "my work");
        } else {
            EXPECT_TRUE(asker.messages.empty());
            EXPECT_EQ(fs.Content(kRightF), c.oneSided ? "my work" : "new contents");
        }
    }
}
