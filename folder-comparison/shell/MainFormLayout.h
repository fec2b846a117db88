#pragma once
#include "platform/forms/FormLayout.h"

namespace sondrak {

// The main window's controls and popup menu, in twips.
const platform::FormLayout& MainFormLayout();

// Entries of the list's popup menu pumXXX (the others are separators).
enum PopupEntry : int {
    kPopCopyRight = 1,
    kPopCopyLeft = 2,
    kPopDeleteRight = 4,
    kPopDeleteLeft = 5,
    kPopDeleteBoth = 6,
    kPopSkip = 8,
    kPopCancel = 10,
};

// Indices of the control arrays.
inline constexpr int kBtnAbgleich = 7, kBtnVergleich = 8, kBtnEnde = 9, kBtnHilfe = 10;
inline constexpr int kOptBinary = 0, kOptDate = 1;

}  // namespace sondrak
