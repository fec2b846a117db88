#pragma once
#include "platform/forms/FormLayout.h"

namespace ruvon {

// The editor window's controls, in twips.
const platform::FormLayout& MainFormLayout();

// Indices of the control arrays.
inline constexpr int kBtnEnde = 0, kBtnSave = 1, kBtnInfo = 2, kBtnRefresh = 3;
inline constexpr int kOptDrives = 0, kOptFolders = 1, kOptFiles = 2;

}  // namespace ruvon
