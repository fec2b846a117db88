#pragma once
// The scanner copier's decisions: the scan-print cycle in its three phases, the rule for the
// scanner's own set-up dialog, and the copy counter. A failing step is reported with its
// phase and the cycle goes on with the next step.
#include "scanner-copier/core/CopierDevices.h"

#include <functional>
#include <string>

namespace skovel {

struct CopierOptions {
    bool showSpecificSetup = true;        // "Scanner-eigenes Setup anzeigen"
    bool showSetupFirstPageOnly = false;  // "Nur beim ersten Scan"
    bool askBeforePrint = false;          // "Ausdruck quittieren lassen"
};

// Whether the scanner's own set-up dialog shows before the next scan.
bool ShowScannerSetup(const CopierOptions& options, bool firstPagePrinted);

// The program folder as the runtime reports it, a backslash and the name (the backslash is
// added even after a drive root's own).
std::wstring FileBesideProgram(const std::wstring& appPath, const std::wstring& name);

class Copier {
public:
    enum Phase : int { kStartCopy = 0, kScanDone = 1, kChoosePrinter = 2 };

    Copier(CopierDevices& devices, std::wstring scanFile, std::wstring logoFile);

    // One phase of the cycle; any other number does nothing.
    void Skovel(int phase, const CopierOptions& options);
    // A scan that ended without a page (cancelled, or failed with that error).
    void ScanCancelled();
    void ScanFailed(const StepError& error);
    // True from a started scan until its page is handled or it ends without one: starting
    // another copy or choosing a printer waits until then.
    bool Scanning() const { return scanning_; }
    bool FirstPagePrinted() const { return firstPagePrinted_; }

    // Sets the counter and the copies, kept within 1 to 99; n is set to the value kept.
    void SetCopyCounter(int& n);
    void CounterMouseDown(int button);

    const std::wstring& ScanFile() const { return scanFile_; }
    const std::wstring& LogoFile() const { return logoFile_; }

private:
    void BeginCopy(const CopierOptions& options);
    void HandleScan(const CopierOptions& options);
    void SelectPrinter();
    // Runs one step; a failure is reported and the caller goes on.
    void Step(int phase, const std::function<void()>& step);
    // A guarded test: a failure reports and counts as passed.
    bool Test(int phase, const std::function<bool()>& test);

    CopierDevices& devices_;
    std::wstring scanFile_;
    std::wstring logoFile_;
    bool firstPagePrinted_ = false;
    bool scanning_ = false;
};

}  // namespace skovel
