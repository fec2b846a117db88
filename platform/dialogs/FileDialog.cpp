#include "platform/dialogs/FileDialog.h"

#include <commdlg.h>

#include <vector>

namespace platform {
namespace {

SaveDialogResponder& Responder() {
    static SaveDialogResponder responder;
    return responder;
}

}  // namespace

std::optional<std::wstring> ShowSave(const SaveDialogRequest& request, HWND owner) {
    if (Responder()) return Responder()(request);
    std::vector<wchar_t> file(MAX_PATH * 4, L'\0');
    request.fileName.copy(file.data(), file.size() - 1);
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner;
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = static_cast<DWORD>(file.size());
    ofn.lpstrInitialDir = request.initDir.empty() ? nullptr : request.initDir.c_str();
    ofn.lpstrTitle = request.title.empty() ? nullptr : request.title.c_str();
    ofn.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | request.flags;
    if (!GetSaveFileNameW(&ofn)) return std::nullopt;
    return std::wstring(file.data());
}

SaveDialogResponder SetSaveDialogResponder(SaveDialogResponder responder) {
    SaveDialogResponder previous = std::move(Responder());
    Responder() = std::move(responder);
    return previous;
}

}  // namespace platform
