#pragma once
// A folder dropped on the list: the checks, and filling the list from it.
#include "folder-comparison/core/ComparisonList.h"
#include "folder-comparison/core/RunEvents.h"
#include "toolbox/core/FileSystem.h"

#include <string>
#include <vector>

namespace sondrak {

using toolbox::FileSystem;

struct DropCheck {
    std::wstring refusal;  // the message when the drop is refused, else empty
    std::wstring folder;   // the folder with a trailing backslash
};

// One item that is a folder without "?" in its name. No items: neither refusal nor folder.
DropCheck CheckDrop(const std::vector<std::wstring>& items, FileSystem& fs);

enum class Side { First, Second };

// The first folder starts a new list; the second is merged into the present rows by relative
// path without regard to case. Ends with the rows sorted by the list's sort state.
void FillFromFolder(ComparisonList& list, Side side, const std::wstring& folder, FileSystem& fs, RunEvents& events);

}  // namespace sondrak
