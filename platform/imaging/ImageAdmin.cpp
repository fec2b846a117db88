#include "platform/imaging/ImageAdmin.h"

#include "platform/imaging/ImagingError.h"
#include "platform/imaging/TiffFile.h"
#include "platform/texts/Texts.h"

#include <commdlg.h>

#include <algorithm>

namespace platform {

namespace {
ImageAdmin::PrintDialogResponder& Responder() {
    static ImageAdmin::PrintDialogResponder responder;
    return responder;
}

std::wstring DevNamesText(const DEVNAMES* names, WORD offset) {
    return offset ? std::wstring(reinterpret_cast<const wchar_t*>(names) + offset) : std::wstring();
}

// The print dialog of the platform, started with the current settings.
bool RunPrintDialog(PrintSettings& settings, HWND owner, int pageCount) {
    PRINTDLGW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.Flags =
        PD_NOSELECTION | PD_USEDEVMODECOPIESANDCOLLATE | (settings.startPage > 0 ? PD_PAGENUMS : PD_ALLPAGES);
    dialog.nMinPage = 1;
    dialog.nMaxPage = static_cast<WORD>(std::clamp(pageCount, 1, 0xFFFF));
    dialog.nFromPage = static_cast<WORD>(std::max(1, settings.startPage));
    dialog.nToPage = static_cast<WORD>(settings.endPage > 0 ? settings.endPage : dialog.nMaxPage);
    dialog.nCopies = static_cast<WORD>(std::clamp(settings.copies, 1, 0xFFFF));
    if (!PrintDlgW(&dialog)) {
        const DWORD error = CommDlgExtendedError();
        if (error != 0) throw ImagingError(kPrintDialogFailed, static_cast<long>(error), L"ImageAdmin.ShowPrintDialog");
        return false;
    }
    if (dialog.hDevNames) {
        const auto* names = static_cast<const DEVNAMES*>(GlobalLock(dialog.hDevNames));
        settings.printer = {DevNamesText(names, names->wDeviceOffset), DevNamesText(names, names->wDriverOffset),
                            DevNamesText(names, names->wOutputOffset)};
        GlobalUnlock(dialog.hDevNames);
        GlobalFree(dialog.hDevNames);
    }
    int copies = dialog.nCopies;
    if (dialog.hDevMode) {
        const auto* mode = static_cast<const DEVMODEW*>(GlobalLock(dialog.hDevMode));
        if ((mode->dmFields & DM_COPIES) && mode->dmCopies > 1) copies = mode->dmCopies;
        GlobalUnlock(dialog.hDevMode);
        GlobalFree(dialog.hDevMode);
    }
    settings.copies = std::max(1, copies);
    if (dialog.Flags & PD_PAGENUMS) {
        settings.startPage = dialog.nFromPage;
        settings.endPage = dialog.nToPage;
    } else {
        settings.startPage = settings.endPage = 0;
    }
    return true;
}
}  // namespace

ImageAdmin::PrintDialogResponder ImageAdmin::SetPrintDialogResponder(PrintDialogResponder responder) {
    auto previous = std::move(Responder());
    Responder() = std::move(responder);
    return previous;
}

bool ImageAdmin::ShowPrintDialog(HWND owner) {
    if (Responder()) return Responder()(settings_, owner);
    const int pages = FileExists() ? TiffFile::PageCount(file_) : 1;
    return RunPrintDialog(settings_, owner, pages);
}

void ImageAdmin::DeletePages(int page, int count) { TiffFile::DeletePages(file_, page, count); }

bool ImageAdmin::FileExists() const {
    if (file_.empty()) return false;
    const DWORD attributes = GetFileAttributesW(file_.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace platform
