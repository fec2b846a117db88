#pragma once
// Files dropped from the shell onto a control, through OLE (file-list format).
#include <windows.h>
#include <shellapi.h>

#include <functional>
#include <string>
#include <vector>

namespace platform {

using DropHandler = std::function<void(const std::vector<std::wstring>& files)>;

// The paths of a shell drop, in its order.
std::vector<std::wstring> DroppedFiles(HDROP drop);

// Registers the window as a drop target for files; the target goes with the window.
void RegisterDropTarget(HWND hwnd, DropHandler handler);

}  // namespace platform
