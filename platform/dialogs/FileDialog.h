#pragma once
// The common dialog's save dialog. Tests replace the responder to answer it.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>

namespace platform {

// Flags of the common dialog control.
enum FileDialogFlags : unsigned {
    cdlOFNReadOnly = 0x1,
    cdlOFNOverwritePrompt = 0x2,
    cdlOFNHideReadOnly = 0x4,
};

struct SaveDialogRequest {
    std::wstring title;     // DialogTitle
    std::wstring initDir;   // InitDir
    std::wstring fileName;  // FileName, proposed
    unsigned flags = 0;
};

// The chosen full path; nothing when the user cancels or the dialog fails.
std::optional<std::wstring> ShowSave(const SaveDialogRequest& request, HWND owner = nullptr);

using SaveDialogResponder = std::function<std::optional<std::wstring>(const SaveDialogRequest&)>;
// Replaces the responder; an empty one restores the real dialog. Returns the previous one.
SaveDialogResponder SetSaveDialogResponder(SaveDialogResponder responder);

}  // namespace platform
