#pragma once
#include "platform/forms/FormLayout.h"

namespace pilko {

// The main window's controls: the file list on top, counter, case, search and mask frames below.
const platform::FormLayout& MainFormLayout();

// Indices of the button array Btn.
enum ButtonIndex : int {
    kBtnClearList = 0,
    kBtnMarkAll = 1,
    kBtnMarkNone = 2,
    kBtnInvertMarks = 3,
    kBtnInsertName = 4,
    kBtnInsertType = 5,
    kBtnInsertCounter = 6,
    kBtnInsertBrackets = 7,
    kBtnRename = 8,
    kBtnEnd = 9,
    kBtnHelp = 10,
    kBtnClearMask = 11,
    kBtnMoveDown = 12,
    kBtnMoveUp = 13,
};

}  // namespace pilko
