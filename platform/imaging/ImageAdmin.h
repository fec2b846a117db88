#pragma once
// The administration part of the imaging layer: the file it works on, the print settings that
// the view's prints use, the platform's print dialog, deleting pages and whether the file exists.
#include "platform/imaging/PrintSettings.h"

#include <windows.h>

#include <functional>
#include <string>

namespace platform {

class ImageAdmin {
public:
    const std::wstring& File() const { return file_; }
    void SetFile(const std::wstring& file) { file_ = file; }

    PrintSettings& Settings() { return settings_; }
    const PrintSettings& Settings() const { return settings_; }
    int Copies() const { return settings_.copies; }
    void SetCopies(int copies) { settings_.copies = copies; }

    // The platform's print dialog, modal to the owner window; it edits printer, pages and
    // copies. Returns false when the user cancels. Raises ImagingError when it cannot open.
    bool ShowPrintDialog(HWND owner);
    // Deletes count pages from the given page on (from 1).
    void DeletePages(int page, int count);
    bool FileExists() const;

    // Tests answer the print dialog: the hook edits the settings and returns what OK or
    // Cancel would. An empty hook restores the real dialog. Returns the previous hook.
    using PrintDialogResponder = std::function<bool(PrintSettings& settings, HWND owner)>;
    static PrintDialogResponder SetPrintDialogResponder(PrintDialogResponder responder);

private:
    std::wstring file_;
    PrintSettings settings_;
};

}  // namespace platform
