#pragma once
// The scanner: a real scanner through the platform's TWAIN source manager (TWAINDSM.DLL where
// present, else twain_32.dll). A scan writes the page into the scanner's multi-page TIFF file
// by its page mode, hands it to the view that shows scanned pages, and reports the end
// through one of three events. The session with the source ends before any event is raised.
#include "platform/imaging/ImagingError.h"
#include "platform/imaging/TwainProtocol.h"

#include <windows.h>

#include <functional>
#include <string>

namespace platform {

class ImageView;

enum class ScanPageMode : int {
    Overwrite = 0,  // the file holds the scanned page only
    Append = 2,     // the page goes behind the file's last page
    Replace = 4,    // the page replaces the view's current page
};

class ImageScanner {
public:
    // The owner window is the parent of the source's own dialogs.
    explicit ImageScanner(HWND owner);
    ~ImageScanner();
    ImageScanner(const ImageScanner&) = delete;
    ImageScanner& operator=(const ImageScanner&) = delete;

    const std::wstring& File() const { return file_; }
    void SetFile(const std::wstring& file) { file_ = file; }
    ScanPageMode PageMode() const { return pageMode_; }
    void SetPageMode(ScanPageMode mode) { pageMode_ = mode; }
    // True: the scanner's own set-up dialog shows before the next scan.
    bool ShowSetupBeforeScan() const { return showSetup_; }
    void SetShowSetupBeforeScan(bool show) { showSetup_ = show; }
    // The view that receives and shows each scanned page.
    void SetView(ImageView* view) { view_ = view; }

    bool Scanning() const { return enabled_; }
    // Starts a scan; the result arrives later as one of the events below.
    void StartScan();
    // Ends the session with the source (every scan-done handler may call it; a no-op then).
    void StopScan();
    // The source manager's dialog to choose the scanner used from now on.
    void SelectScanner();
    // The source's own image-settings dialog, without a scan.
    void ShowImageSettings();

    std::function<void()> ScanDone;  // the page is in the file and in the view
    std::function<void()> ScanCancelled;
    std::function<void(const ImagingError&)> ScanFailed;

private:
    twain::UInt16 Call(twain::Identity* dest, twain::UInt32 dg, twain::UInt16 dat, twain::UInt16 msg, void* data);
    // Reads the condition code of the operation that just failed, ends the session and raises.
    [[noreturn]] void Fail(const wchar_t* what, twain::Identity* dest);
    static ImagingError Failure(const wchar_t* what, const twain::Status& status);
    void OpenManager();
    void OpenSource();
    void CloseSession();
    void EndSettingsSession();
    void OnSourceEvent(twain::UInt16 message);
    bool Transfer();  // true: a page arrived; false: the source cancelled
    void StorePage(HANDLE dib);
    bool ProcessEvent(MSG& msg);
    static LRESULT CALLBACK WindowProc(HWND, UINT, WPARAM, LPARAM);

    HWND owner_;
    HWND window_ = nullptr;  // receives the source manager's messages
    HMODULE manager_ = nullptr;
    twain::DsmEntryProc entry_ = nullptr;
    twain::Identity app_{};
    twain::Identity source_{};
    twain::Identity chosen_{};  // the scanner chosen in the dialog; empty name: the default one
    bool managerOpen_ = false;
    bool sourceOpen_ = false;
    bool enabled_ = false;
    bool settingsOnly_ = false;
    std::wstring file_;
    ScanPageMode pageMode_ = ScanPageMode::Overwrite;
    bool showSetup_ = false;
    ImageView* view_ = nullptr;
};

}  // namespace platform
