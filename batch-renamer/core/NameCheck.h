#pragma once
// The name pass (new names for every entry) and the four checks on the marked entries.
#include "batch-renamer/core/FileList.h"
#include "batch-renamer/core/MaskParser.h"
#include "batch-renamer/core/NameBuilder.h"
#include "toolbox/core/FileSystem.h"

#include <string>

namespace pilko {

struct NameChecks {
    bool namesUnique = true;       // no two marked entries get the same path
    bool noClashWithFiles = true;  // no new name hits another existing file of the folder
    bool noTypeOnlyNames = true;   // no new name begins with "."
    bool noBlankNames = true;      // no new name is empty or only blanks
    bool AllPassed() const { return namesUnique && noClashWithFiles && noTypeOnlyNames && noBlankNames; }
};

// Fills every entry's new name ("< ? >" when the mask did not parse) and checks the marked ones.
NameChecks FillNewNameColumn(FileList& list, const MaskParse& mask, const NameRules& rules, FileSystem& fs,
                             Progress* progress = nullptr);

// What a full check shows and enables.
struct Situation {
    std::wstring statusText;  // second panel
    std::wstring countText;   // first panel: "3 von 10 Dateien markiert"
    bool renameAllowed = false;
    bool moveDownEnabled = false;
    bool moveUpEnabled = false;
};

Situation EvaluateSituation(const FileList& list, const MaskParse& mask, const NameChecks& checks);

// The message of the first failed check, empty when all passed.
std::wstring FailedCheckText(const NameChecks& checks);

}  // namespace pilko
