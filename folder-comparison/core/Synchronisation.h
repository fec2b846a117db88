#pragma once
// Bringing the two folders level: each row's symbol names a copy or a deletion; finished rows
// leave the list.
#include "folder-comparison/core/ComparisonList.h"
#include "folder-comparison/core/RunEvents.h"
#include "toolbox/core/FileCause.h"
#include "toolbox/core/FileSystem.h"

#include <string>

namespace sondrak {

using toolbox::FileSystem;

enum class FailureAnswer { Abort, Retry, Ignore };

// Its Cause tells why a step failed, for the file the step wrote or deleted.
class FailureAsker : public toolbox::FileCause {
public:
    // Shows the failure message (lines separated by CR) and returns the user's answer.
    virtual FailureAnswer AskOnFailure(const std::wstring& message) = 0;
};

// Walks the rows from the last to the first. A row stays in the list when one of its steps was
// ignored (a later Retry does not change that); Abort ends the run and leaves the failing row
// and all rows above it. A file is replaced, deleted or copied only while it is as the list read
// it (Row::leftSeen, rightSeen); one that changed fails its step like any other failure. Returns
// false when the user aborted.
bool Synchronise(ComparisonList& list, FileSystem& fs, RunEvents& events, FailureAsker& asker);

}  // namespace sondrak
