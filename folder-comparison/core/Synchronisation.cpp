#include "folder-comparison/core/Synchronisation.h"

#include "folder-comparison/core/SafeCopy.h"
#include "folder-comparison/core/Symbols.h"
#include "folder-comparison/core/Texts.h"

#include <functional>

namespace sondrak {
namespace {

enum class StepResult { Done, Ignored, Aborted };

// A step returns false when it failed; it gives the cause itself when the system's error for the
// file it names is not the reason.
using Step = std::function<bool(std::wstring& cause)>;

// Runs one step until it succeeds or the user ignores or aborts it; a Retry runs the whole step,
// its checks included, again.
StepResult RunStep(FileSystem& fs, FailureAsker& asker, const Step& step, const std::wstring& detail,
                   const std::wstring& path) {
    for (;;) {
        fs.NoteError(0);  // a cause left by an earlier step would mislead
        std::wstring cause;
        if (step(cause)) break;
        if (cause.empty()) cause = asker.Cause(fs.LastError(), path);
        switch (asker.AskOnFailure(SyncFailureMessage(detail, cause))) {
        case FailureAnswer::Abort: return StepResult::Aborted;
        case FailureAnswer::Ignore: return StepResult::Ignored;
        case FailureAnswer::Retry: break;
        }
    }
    return StepResult::Done;
}

// A file that a step replaces, deletes or copies from must still be as the list read it: another
// program may have written to it since. A file that has gone is left to the step, whose own
// failure tells (a target that went is made anew).
bool StillAsSeen(FileSystem& fs, const std::wstring& path, const std::optional<FileStamp>& seen, std::wstring& cause) {
    const std::optional<FileStamp> now = StampNow(fs, path);
    if (now ? now == seen : !fs.Exists(path)) return true;
    cause = ChangedSinceComparisonCause(path);
    return false;
}

// One side of a row: the file's path and what the list read of it.
struct RowSide {
    std::wstring path;  // empty when the row has no file on that side
    std::optional<FileStamp> seen;
};

StepResult CopyStep(FileSystem& fs, FailureAsker& asker, const RowSide& source, const RowSide& target) {
    const auto copy = [&](std::wstring& cause) {
        // A side without a file or without a folder fails before the file system is asked.
        if (source.path.empty()) return fs.NoteError(toolbox::kErrorFileNotFound);
        if (!IsFullPath(source.path) || !IsFullPath(target.path)) return fs.NoteError(toolbox::kErrorPathNotFound);
        return StillAsSeen(fs, source.path, source.seen, cause) && StillAsSeen(fs, target.path, target.seen, cause) &&
               SafeCopy(fs, source.path, target.path);
    };
    return RunStep(fs, asker, copy, CopyFailureDetail(source.path, target.path), target.path);
}

StepResult DeleteStep(FileSystem& fs, FailureAsker& asker, const RowSide& side) {
    const auto remove = [&](std::wstring& cause) {
        if (side.path.empty()) return fs.NoteError(toolbox::kErrorFileNotFound);
        return StillAsSeen(fs, side.path, side.seen, cause) && fs.Delete(side.path);
    };
    return RunStep(fs, asker, remove, DeleteFailureDetail(side.path), side.path);
}

// Carries out the row's action; a step that was ignored lets the next step of the row run.
StepResult CarryOut(const ComparisonList& list, const Row& row, FileSystem& fs, FailureAsker& asker) {
    RowSide left{row.left.empty() ? L"" : list.leftFolder + row.left, row.leftSeen};
    RowSide right{row.right.empty() ? L"" : list.rightFolder + row.right, row.rightSeen};
    const std::wstring& s = row.symbol;
    if (s == symbol::CopyRight) {
        if (row.right.empty()) right.path = list.rightFolder + row.left;
        return CopyStep(fs, asker, left, right);
    }
    if (s == symbol::CopyLeft) {
        if (row.left.empty()) left.path = list.leftFolder + row.right;
        return CopyStep(fs, asker, right, left);
    }
    if (s == symbol::DeleteRight) return DeleteStep(fs, asker, right);
    if (s == symbol::DeleteLeft) return DeleteStep(fs, asker, left);
    if (s == symbol::DeleteBoth) {
        const StepResult first = DeleteStep(fs, asker, left);
        if (first == StepResult::Aborted) return first;
        const StepResult second = DeleteStep(fs, asker, right);
        return second == StepResult::Done ? first : second;
    }
    return StepResult::Done;
}

}  // namespace

bool Synchronise(ComparisonList& list, FileSystem& fs, RunEvents& events, FailureAsker& asker) {
    const std::size_t n = list.rows.size();
    for (std::size_t i = n; i >= 1; --i) {
        if (i > list.rows.size()) continue;
        const Row row = list.rows[i - 1];
        const StepResult result = CarryOut(list, row, fs, asker);
        if (result == StepResult::Aborted) {
            events.SetProgress(0);
            return false;
        }
        events.SetProgress((1.0 - static_cast<double>(i) / static_cast<double>(n)) * 100.0);
        if (result == StepResult::Done) {
            list.rows.erase(list.rows.begin() + static_cast<std::ptrdiff_t>(i - 1));
            events.RowRemoved(i - 1);
        }
        if (!events.Faster()) events.HandEventsOn();
    }
    events.SetProgress(0);
    return true;
}

}  // namespace sondrak
