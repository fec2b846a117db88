#include "folder-comparison/core/Synchronisation.h"

#include "folder-comparison/core/SafeCopy.h"
#include "folder-comparison/core/Symbols.h"
#include "folder-comparison/core/Texts.h"

#include <functional>

namespace sondrak {
namespace {

enum class StepResult { Done, Ignored, Aborted };

// Runs one step until it succeeds or the user ignores or aborts it; the box names why the step
// failed on the file at path.
StepResult RunStep(FileSystem& fs, FailureAsker& asker, const std::function<bool()>& step, const std::wstring& detail,
                   const std::wstring& path) {
    for (;;) {
        fs.NoteError(0);  // a cause left by an earlier step would mislead
        if (step()) break;
        switch (asker.AskOnFailure(SyncFailureMessage(detail, asker.Cause(fs.LastError(), path)))) {
        case FailureAnswer::Abort: return StepResult::Aborted;
        case FailureAnswer::Ignore: return StepResult::Ignored;
        case FailureAnswer::Retry: break;
        }
    }
    return StepResult::Done;
}

struct RowPaths {
    std::wstring left;  // empty when the row has no first-folder file
    std::wstring right;
};

StepResult CopyStep(FileSystem& fs, FailureAsker& asker, const std::wstring& source, const std::wstring& target) {
    const auto copy = [&] {
        // A side without a file or without a folder fails before the file system is asked.
        if (source.empty()) return fs.NoteError(toolbox::kErrorFileNotFound);
        if (!IsFullPath(source) || !IsFullPath(target)) return fs.NoteError(toolbox::kErrorPathNotFound);
        return SafeCopy(fs, source, target);
    };
    return RunStep(fs, asker, copy, CopyFailureDetail(source, target), target);
}

StepResult DeleteStep(FileSystem& fs, FailureAsker& asker, const std::wstring& path) {
    const auto remove = [&] { return path.empty() ? fs.NoteError(toolbox::kErrorFileNotFound) : fs.Delete(path); };
    return RunStep(fs, asker, remove, DeleteFailureDetail(path), path);
}

// Carries out the row's action; a step that was ignored lets the next step of the row run.
StepResult CarryOut(const ComparisonList& list, const Row& row, FileSystem& fs, FailureAsker& asker) {
    RowPaths paths{row.left.empty() ? L"" : list.leftFolder + row.left,
                   row.right.empty() ? L"" : list.rightFolder + row.right};
    const std::wstring& s = row.symbol;
    if (s == symbol::CopyRight) {
        if (row.right.empty()) paths.right = list.rightFolder + row.left;
        return CopyStep(fs, asker, paths.left, paths.right);
    }
    if (s == symbol::CopyLeft) {
        if (row.left.empty()) paths.left = list.leftFolder + row.right;
        return CopyStep(fs, asker, paths.right, paths.left);
    }
    if (s == symbol::DeleteRight) return DeleteStep(fs, asker, paths.right);
    if (s == symbol::DeleteLeft) return DeleteStep(fs, asker, paths.left);
    if (s == symbol::DeleteBoth) {
        const StepResult first = DeleteStep(fs, asker, paths.left);
        if (first == StepResult::Aborted) return first;
        const StepResult second = DeleteStep(fs, asker, paths.right);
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
