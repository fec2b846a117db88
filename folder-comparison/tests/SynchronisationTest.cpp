#include "folder-comparison/core/Synchronisation.h"
#include "folder-comparison/tests/RecordingEvents.h"
#include "toolbox/testing/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

using namespace sondrak;
using namespace sondrak::fakes;
using namespace toolbox::testing;
using toolbox::FileTime;
using toolbox::kErrorAccessDenied, toolbox::kErrorDiskFull, toolbox::kErrorFileNotFound, toolbox::kErrorPathNotFound;

namespace {

constexpr FileTime kOld{1999, 1, 1, 10, 0, 0};
constexpr FileTime kNew{2003, 7, 8, 9, 10, 11};

// The cause as the fake words it: the error code and the file.
std::wstring Why(unsigned long error, const std::wstring& path) {
    return L"Fehler " + std::to_wstring(error) + L" bei '" + path + L"'";
}

struct ScriptedAsker : FailureAsker {
    std::deque<FailureAnswer> answers;
    std::vector<std::wstring> messages;
    std::wstring Cause(unsigned long error, const std::wstring& path) override { return Why(error, path); }
    FailureAnswer AskOnFailure(const std::wstring& message) override {
        messages.push_back(message);
        if (answers.empty()) throw std::runtime_error("unexpected failure box");
        FailureAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
};

class Sync : public ::testing::Test {
protected:
    Sync() {
        list.leftFolder = L"C:\\L\\";
        list.rightFolder = L"D:\\R\\";
        fs.AddFolder(L"C:\\L");
        fs.AddFolder(L"D:\\R");
    }
    void AddRow(const std::wstring& left, const std::wstring& symbol, const std::wstring& right) {
        list.rows.push_back({left, symbol, right, L"", L""});
    }
    std::string Content(const std::wstring& path) {
        const MemoryNode* node = fs.Find(path);
        return node ? node->content : "<missing>";
    }
    std::vector<std::wstring> Lefts() {
        std::vector<std::wstring> texts;
        for (const Row& row : list.rows) texts.push_back(row.left);
        return texts;
    }
    bool Run() { return Synchronise(list, fs, events, asker); }

    MemoryFileSystem fs;
    ComparisonList list;
    RecordingEvents events;
    ScriptedAsker asker;
};

// The cause follows the box's text; it names the target of a copy.
std::wstring CopyMessage(const std::wstring& from, const std::wstring& to, unsigned long error) {
    return L"Abgleichsfehler:\r\rDie Datei '" + from + L"'\rkonnte nicht nach '" + to +
           L"'\rkopiert werden.\r\rBitte quittieren oder abbrechen\r\r" + Why(error, to);
}

std::wstring DeleteMessage(const std::wstring& path, unsigned long error) {
    return L"Abgleichsfehler:\r\rDie Datei '" + path +
           L"'\rkonnte nicht gel\u00F6scht werden.\r\r"
           L"Bitte quittieren oder abbrechen\r\r" +
           Why(error, path);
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

TEST_F(Sync, FailedCopyLeavesTheTargetIntactAndRetrySucceeds) {
    fs.AddFile(L"C:\\L\\f.txt", "new contents", kNew);
    fs.AddFile(L"D:\\R\\f.txt", "old", kOld);
    AddRow(L"f.txt", L"-->", L"f.txt");
    fs.Fail(kChangeOps, L"D:\\R\\f.txt", 1);  // the replace fails once
    asker.answers = {FailureAnswer::Retry};
    EXPECT_TRUE(Run());
    EXPECT_EQ(asker.messages,
              (std::vector<std::wstring>{CopyMessage(L"C:\\L\\f.txt", L"D:\\R\\f.txt", kErrorAccessDenied)}));
    EXPECT_EQ(Content(L"D:\\R\\f.txt"), "new contents");
    EXPECT_TRUE(list.rows.empty());
    EXPECT_EQ(fs.Paths().size(), 2u);
}

TEST_F(Sync, IgnoredCopyKeepsTheRowAndTheOldTarget) {
    fs.AddFile(L"C:\\L\\f.txt", "new contents", kNew);
    fs.AddFile(L"D:\\R\\f.txt", "old", kOld);
    AddRow(L"f.txt", L"-->", L"f.txt");
    fs.Fail(kChangeOps, L"D:\\R\\f.txt", -1);
    asker.answers = {FailureAnswer::Retry, FailureAnswer::Ignore};
    EXPECT_TRUE(Run());
    EXPECT_EQ(asker.messages.size(), 2u);
    EXPECT_EQ(Content(L"D:\\R\\f.txt"), "old");
    EXPECT_EQ(fs.Find(L"D:\\R\\f.txt")->modified.year, kOld.year);
    EXPECT_EQ(fs.Paths().size(), 2u);  // the temporary copy is gone
    EXPECT_EQ(Lefts(), (std::vector<std::wstring>{L"f.txt"}));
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

TEST_F(Sync, DeleteBothIgnoreFirstStepStillDeletesSecondAndKeepsRow) {
    fs.AddFile(L"C:\\L\\f", "1");
    fs.AddFile(L"D:\\R\\f", "1");
    fs.Fail(kChangeOps, L"C:\\L\\f", -1);
    AddRow(L"f", L"XX", L"f");
    asker.answers = {FailureAnswer::Ignore};
    EXPECT_TRUE(Run());
    EXPECT_EQ(asker.messages, (std::vector<std::wstring>{DeleteMessage(L"C:\\L\\f", kErrorAccessDenied)}));
    EXPECT_EQ(fs.Paths(), (std::vector<std::wstring>{L"C:\\L\\f"}));
    EXPECT_EQ(list.rows.size(), 1u);
}

TEST_F(Sync, RetryAfterAnIgnoreOnTheSameRowKeepsTheRow) {
    fs.AddFile(L"C:\\L\\f", "1");
    fs.AddFile(L"D:\\R\\f", "1");
    fs.Fail(kChangeOps, L"C:\\L\\f", -1);
    fs.Fail(kChangeOps, L"D:\\R\\f", 1);
    AddRow(L"f", L"XX", L"f");
    asker.answers = {FailureAnswer::Ignore, FailureAnswer::Retry};
    EXPECT_TRUE(Run());
    EXPECT_EQ(asker.messages, (std::vector<std::wstring>{DeleteMessage(L"C:\\L\\f", kErrorAccessDenied),
                                                         DeleteMessage(L"D:\\R\\f", kErrorAccessDenied)}));
    EXPECT_EQ(fs.Paths(), (std::vector<std::wstring>{L"C:\\L\\f"}));
    EXPECT_EQ(list.rows.size(), 1u);
}

TEST_F(Sync, AbortLeavesTheFailingRowAndAllAbove) {
    for (const wchar_t* name : {L"1", L"2", L"3", L"4"}) fs.AddFile(std::wstring(L"D:\\R\\") + name, "1");
    fs.Fail(kChangeOps, L"D:\\R\\2", -1);
    AddRow(L"", L"X->", L"1");
    AddRow(L"", L"X->", L"2");
    AddRow(L"", L"X->", L"3");
    AddRow(L"", L"X->", L"4");
    asker.answers = {FailureAnswer::Abort};
    EXPECT_FALSE(Run());
    EXPECT_EQ(asker.messages, (std::vector<std::wstring>{DeleteMessage(L"D:\\R\\2", kErrorAccessDenied)}));
    EXPECT_EQ(list.rows.size(), 2u);
    EXPECT_EQ(list.rows[1].right, L"2");
    EXPECT_EQ(list.rows[1].symbol, L"X->");
    EXPECT_EQ(fs.Paths(), (std::vector<std::wstring>{L"D:\\R\\1", L"D:\\R\\2"}));
    EXPECT_DOUBLE_EQ(events.progress.back(), 0.0);
}

TEST_F(Sync, DeleteWithoutAFileOnThatSideFails) {
    AddRow(L"f", L"X->", L"");
    asker.answers = {FailureAnswer::Ignore};
    EXPECT_TRUE(Run());
    EXPECT_EQ(asker.messages, (std::vector<std::wstring>{DeleteMessage(L"", kErrorFileNotFound)}));
}

// A full disk, a read-only target and a vanished source each give the copy's box with its own
// cause.
TEST(SyncCause, EachFailedCopyNamesItsCause) {
    struct Case {
        const char* what;
        void (*breakIt)(MemoryFileSystem&);
        unsigned long error;
    } cases[] = {
        {"full disk", [](MemoryFileSystem& fs) { fs.Fail(kCopyOp, L"", -1, 0, kErrorDiskFull); }, kErrorDiskFull},
        {"read-only target", [](MemoryFileSystem& fs) { fs.SetAttributes(L"D:\\R\\f.txt", toolbox::kReadOnly); },
         kErrorAccessDenied},
        {"the source went after the comparison", [](MemoryFileSystem& fs) { fs.Delete(L"C:\\L\\f.txt"); },
         kErrorFileNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryFileSystem fs;
        fs.AddFile(L"C:\\L\\f.txt", "neu", kNew);
        fs.AddFile(L"D:\\R\\f.txt", "alt", kOld);
        ComparisonList list;
        list.leftFolder = L"C:\\L\\";
        list.rightFolder = L"D:\\R\\";
        list.rows.push_back({L"f.txt", L"-->", L"f.txt", L"", L""});
        c.breakIt(fs);
        RecordingEvents events;
        ScriptedAsker asker;
        asker.answers = {FailureAnswer::Ignore};
        EXPECT_TRUE(Synchronise(list, fs, events, asker));
        EXPECT_EQ(asker.messages, (std::vector<std::wstring>{CopyMessage(L"C:\\L\\f.txt", L"D:\\R\\f.txt", c.error)}));
        EXPECT_EQ(fs.Content(L"D:\\R\\f.txt"), "alt");
    }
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
