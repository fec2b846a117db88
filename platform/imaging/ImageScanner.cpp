#include "platform/imaging/ImageScanner.h"

#include "platform/imaging/DibPage.h"
#include "platform/imaging/ImageView.h"
#include "platform/imaging/TiffFile.h"
#include "platform/texts/Texts.h"

#include <cstring>

namespace platform {

using namespace twain;

namespace {
const wchar_t kClassName[] = L"PandrelScannerEvents";

void CopyName(Str32& to, const char* from) {
    std::strncpy(to, from, sizeof(Str32) - 1);
    to[sizeof(Str32) - 1] = '\0';
}
}  // namespace

ImageScanner::ImageScanner(HWND owner) : owner_(owner) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = &ImageScanner::WindowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kClassName;
    RegisterClassW(&wc);  // fails harmlessly when the class exists
    // A hidden window owned by the form: the source manager posts its messages to it, and the
    // source's dialogs belong to it.
    window_ = CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, L"", WS_POPUP, 0, 0, 0, 0, owner, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));

    app_.Version.MajorNum = 1;
    app_.Version.Language = TWLG_GERMAN;
    app_.Version.Country = TWCY_GERMANY;
    CopyName(app_.Version.Info, "1.0");
    app_.ProtocolMajor = 1;
    app_.ProtocolMinor = 9;
    app_.SupportedGroups = DG_CONTROL | DG_IMAGE;
    CopyName(app_.Manufacturer, "Brisko Falmer");
    CopyName(app_.ProductFamily, "Pandrel");
    CopyName(app_.ProductName, "Pandrel");
}

ImageScanner::~ImageScanner() {
    CloseSession();
    if (manager_) FreeLibrary(manager_);
    if (IsWindow(window_)) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

UInt16 ImageScanner::Call(Identity* dest, UInt32 dg, UInt16 dat, UInt16 msg, void* data) {
    return entry_(&app_, dest, dg, dat, msg, data);
}

ImagingError ImageScanner::Failure(const wchar_t* what, const Status& status) {
    return ImagingError(TwainFailureText(what, status.ConditionCode), kImagingScannerFailed, L"ImageScanner");
}

void ImageScanner::Fail(const wchar_t* what, Identity* dest) {
    Status status{};
    Call(dest, DG_CONTROL, DAT_STATUS, MSG_GET, &status);
    CloseSession();
    throw Failure(what, status);
}

void ImageScanner::OpenManager() {
    if (!manager_) {
        manager_ = LoadLibraryW(L"TWAINDSM.DLL");
        if (!manager_) manager_ = LoadLibraryW(L"twain_32.dll");
        if (manager_)
            entry_ = reinterpret_cast<DsmEntryProc>(reinterpret_cast<void*>(GetProcAddress(manager_, "DSM_Entry")));
        if (!entry_) throw ImagingError(kNoTwain, kImagingNoScanner, L"ImageScanner");
    }
    if (managerOpen_) return;
    HWND parent = window_;
    if (Call(nullptr, DG_CONTROL, DAT_PARENT, MSG_OPENDSM, &parent) != TWRC_SUCCESS) Fail(kTwainManagerFailed, nullptr);
    managerOpen_ = true;
}

void ImageScanner::OpenSource() {
    OpenManager();
    source_ = chosen_;
    source_.Id = 0;
    if (source_.ProductName[0] == '\0' &&
        Call(nullptr, DG_CONTROL, DAT_IDENTITY, MSG_GETDEFAULT, &source_) != TWRC_SUCCESS)
        throw(CloseSession(), ImagingError(kNoScanner, kImagingNoScanner, L"ImageScanner"));
    if (Call(nullptr, DG_CONTROL, DAT_IDENTITY, MSG_OPENDS, &source_) != TWRC_SUCCESS)
        Fail(kScannerOpenFailed, nullptr);
    sourceOpen_ = true;
}

void ImageScanner::CloseSession() {
    if (!entry_) return;
    if (enabled_) {
        UserInterface ui{0, 0, window_};
        Call(&source_, DG_CONTROL, DAT_USERINTERFACE, MSG_DISABLEDS, &ui);
        enabled_ = false;
    }
    if (sourceOpen_) {
        Call(nullptr, DG_CONTROL, DAT_IDENTITY, MSG_CLOSEDS, &source_);
        sourceOpen_ = false;
    }
    if (managerOpen_) {
        HWND parent = window_;
        Call(nullptr, DG_CONTROL, DAT_PARENT, MSG_CLOSEDSM, &parent);
        managerOpen_ = false;
    }
}

void ImageScanner::EndSettingsSession() {
    // The source ends its settings dialog with MSG_CLOSEDSOK or MSG_CLOSEDSREQ, but some source
    // managers (Wine's) drop MSG_CLOSEDSOK: a settings session still open when the scanner is
    // asked for again belongs to a dialog the user has left.
    if (enabled_ && settingsOnly_) CloseSession();
}

void ImageScanner::StartScan() {
    EndSettingsSession();
    if (enabled_) throw ImagingError(kScanBusy, kImagingScanBusy, L"ImageScanner.StartScan");
    if (file_.empty()) throw ImagingError(kNoImageFile, kImagingFileNotFound, L"ImageScanner.StartScan");
    OpenSource();
    UserInterface ui{static_cast<Bool>(showSetup_ ? 1 : 0), 0, window_};
    if (Call(&source_, DG_CONTROL, DAT_USERINTERFACE, MSG_ENABLEDS, &ui) == TWRC_FAILURE)
        Fail(kScannerStartFailed, &source_);
    enabled_ = true;
    settingsOnly_ = false;
}

void ImageScanner::StopScan() { CloseSession(); }

void ImageScanner::SelectScanner() {
    OpenManager();
    Identity choice = chosen_;
    choice.Id = 0;
    const UInt16 rc = Call(nullptr, DG_CONTROL, DAT_IDENTITY, MSG_USERSELECT, &choice);
    CloseSession();
    if (rc == TWRC_SUCCESS)
        chosen_ = choice;
    else if (rc != TWRC_CANCEL)
        throw ImagingError(kScannerChoiceFailed, kImagingScannerFailed, L"ImageScanner.SelectScanner");
}

void ImageScanner::ShowImageSettings() {
    EndSettingsSession();
    if (enabled_) throw ImagingError(kScanBusy, kImagingScanBusy, L"ImageScanner.ShowImageSettings");
    OpenSource();
    UserInterface ui{1, 1, window_};
    if (Call(&source_, DG_CONTROL, DAT_USERINTERFACE, MSG_ENABLEDSUIONLY, &ui) != TWRC_SUCCESS)
        Fail(kNoScannerSettings, &source_);
    enabled_ = true;
    settingsOnly_ = true;
}

bool ImageScanner::ProcessEvent(MSG& msg) {
    if (!enabled_) return false;
    Event event{&msg, MSG_NULL};
    if (Call(&source_, DG_CONTROL, DAT_EVENT, MSG_PROCESSEVENT, &event) != TWRC_DSEVENT) return false;
    OnSourceEvent(event.TWMessage);
    return true;
}

void ImageScanner::OnSourceEvent(UInt16 message) {
    bool done = false, cancelled = false;
    try {
        if (message == MSG_XFERREADY && !settingsOnly_) {
            done = Transfer();
            cancelled = !done;
        } else if (message == MSG_CLOSEDSREQ || message == MSG_CLOSEDSOK) {
            cancelled = !settingsOnly_;
            CloseSession();
        }
    } catch (const ImagingError& error) {
        CloseSession();
        if (ScanFailed) ScanFailed(error);
        return;
    }
    // The events come after the session has ended, so their handlers may start the next scan.
    if (done && ScanDone) ScanDone();
    if (cancelled && ScanCancelled) ScanCancelled();
}

bool ImageScanner::Transfer() {
    ImageInfo info{};
    Call(&source_, DG_IMAGE, DAT_IMAGEINFO, MSG_GET, &info);
    HANDLE dib = nullptr;
    const UInt16 rc = Call(&source_, DG_IMAGE, DAT_IMAGENATIVEXFER, MSG_GET, &dib);
    // The condition code describes the last operation only: read it before ending the transfer.
    Status status{};
    if (rc == TWRC_FAILURE) Call(&source_, DG_CONTROL, DAT_STATUS, MSG_GET, &status);
    PendingXfers pending{};
    Call(&source_, DG_CONTROL, DAT_PENDINGXFERS, MSG_ENDXFER, &pending);
    if (pending.Count != 0) Call(&source_, DG_CONTROL, DAT_PENDINGXFERS, MSG_RESET, &pending);
    if (rc == TWRC_CANCEL) {
        if (dib) GlobalFree(dib);
        CloseSession();
        return false;
    }
    if (rc != TWRC_XFERDONE || !dib) {
        if (dib) GlobalFree(dib);
        CloseSession();
        throw Failure(kTransferFailed, status);
    }
    CloseSession();
    try {
        StorePage(dib);
    } catch (...) {
        GlobalFree(dib);
        throw;
    }
    GlobalFree(dib);
    return true;
}

void ImageScanner::StorePage(HANDLE dib) {
    ImagePage page = PageFromDib(dib);
    int number = 1;
    switch (pageMode_) {
    case ScanPageMode::Append: number = TiffFile::AppendPage(file_, page); break;
    case ScanPageMode::Replace: {
        const int count = TiffFile::PageCount(file_);
        number = view_ ? view_->Page() : 1;
        if (number > count) number = count + 1;
        TiffFile::ReplacePage(file_, number, page);
        break;
    }
    case ScanPageMode::Overwrite:
    default: TiffFile::WriteSinglePage(file_, page); break;
    }
    if (view_) view_->ShowScannedPage(file_, number, std::move(page));
}

LRESULT CALLBACK ImageScanner::WindowProc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
    auto* self = reinterpret_cast<ImageScanner*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self && self->enabled_) {
        MSG msg{hwnd, message, wp, lp, static_cast<DWORD>(GetMessageTime()), {}};
        try {
            if (self->ProcessEvent(msg)) return 0;
        } catch (...) {
            // An event handler's own failure must not unwind through the window manager.
            return 0;
        }
    }
    return DefWindowProcW(hwnd, message, wp, lp);
}

}  // namespace platform
