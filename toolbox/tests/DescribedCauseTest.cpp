// The shell's causes of failed file operations, for FileCause itself and for a core's interface
// built on it, on real failures under Wine.
#include "platform/testing/FileFaults.h"
#include "platform/testing/TempFolder.h"
#include "toolbox/shell/DescribedCause.h"
#include "toolbox/shell/Win32FileSystem.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::testkit;
using toolbox::DescribedCause;
using toolbox::FileCause;

// A core's interface as the programs have them: the cause and a question of its own.
class FailureQuestion : public FileCause {
public:
    virtual bool GoOn(const std::wstring& message) = 0;
};

class AnsweredQuestion : public DescribedCause<FailureQuestion> {
public:
    bool GoOn(const std::wstring&) override { return true; }
};

// Both name the cause a message box shows for the failure, of the file that failed: the path
// tells a read-only file and a folder from other refusals.
void ExpectCause(unsigned long error, const std::wstring& path, const std::wstring& expected) {
    DescribedCause<> plain;
    AnsweredQuestion question;
    for (FileCause* cause : {static_cast<FileCause*>(&plain), static_cast<FileCause*>(&question)})
        EXPECT_EQ(cause->Cause(error, path), expected);
}

TEST(DescribedCause, NamesTheCauseOfAFailedWrite) {
    for (const auto fault : kWriteFaults) {
        SCOPED_TRACE(Name(fault));
        TempFolder temp;
        const std::wstring path = temp.Add(L"Liste.dat", "alt");
        toolbox::Win32FileSystem fs;
        {
            const auto faulty = Cause(fault, path);
            EXPECT_FALSE(fs.WriteSafely(path, "neu"));
        }
        ExpectCause(fs.LastError(), path, CauseOf(fault));
    }
}

TEST(DescribedCause, NamesTheCauseOfAFailedRead) {
    for (const auto fault : kReadFaults) {
        SCOPED_TRACE(Name(fault));
        TempFolder temp;
        const std::wstring path = temp.Path(L"Liste.dat");
        UnreadableFile unreadable(fault, path, "alt");
        toolbox::Win32FileSystem fs;
        EXPECT_FALSE(fs.OpenRead(path));
        ExpectCause(fs.LastError(), path, CauseOf(fault));
    }
}

}  // namespace
