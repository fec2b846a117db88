#include "scanner-copier/core/Copier.h"

#include "scanner-copier/core/CopyCounter.h"
#include "scanner-copier/core/Texts.h"

namespace skovel {

bool ShowScannerSetup(const CopierOptions& options, bool firstPagePrinted) {
    if (!options.showSpecificSetup) return false;
    return !(options.showSetupFirstPageOnly && firstPagePrinted);
}

std::wstring FileBesideProgram(const std::wstring& appPath, const std::wstring& name) { return appPath + L"\\" + name; }

Copier::Copier(CopierDevices& devices, std::wstring scanFile, std::wstring logoFile)
    : devices_(devices), scanFile_(std::move(scanFile)), logoFile_(std::move(logoFile)) {}

void Copier::Step(int phase, const std::function<void()>& step) {
    try {
        step();
    } catch (const StepError& error) {
        devices_.ReportError(CycleErrorMessage(error, phase));
    }
}

bool Copier::Test(int phase, const std::function<bool()>& test) {
    bool passed = true;
    Step(phase, [&] { passed = test(); });
    return passed;
}

void Copier::Skovel(int phase, const CopierOptions& options) {
    switch (phase) {
    case kStartCopy: BeginCopy(options); break;
    case kScanDone: HandleScan(options); break;
    case kChoosePrinter: SelectPrinter(); break;
    default: break;
    }
}

void Copier::BeginCopy(const CopierOptions& options) {
    // While a scan runs its file must stay where it is.
    if (scanning_) return;
    Step(kStartCopy, [&] { devices_.SetShowScannerSetup(ShowScannerSetup(options, firstPagePrinted_)); });
    Step(kStartCopy, [&] { devices_.SetAdminFile(scanFile_); });
    if (Test(kStartCopy, [&] { return devices_.AdminFileExists(); }))
        Step(kStartCopy, [&] { devices_.RemoveFile(scanFile_); });
    Step(kStartCopy, [&] {
        devices_.StartScan();
        scanning_ = true;
    });
}

void Copier::HandleScan(const CopierOptions& options) {
    bool noPrint = false;
    Step(kScanDone, [&] { devices_.StopScan(); });
    Step(kScanDone, [&] { devices_.SaveScan(scanFile_); });
    Step(kScanDone, [&] { devices_.FitToWindow(); });
    Step(kScanDone, [&] { devices_.Display(); });
    if (options.askBeforePrint) Step(kScanDone, [&] { noPrint = !devices_.AskPrint(); });
    if (!noPrint) {
        Step(kScanDone, [&] { devices_.PrintPage(); });
        firstPagePrinted_ = true;
    }
    Step(kScanDone, [&] { devices_.ClearDisplay(); });
    scanning_ = false;
}

void Copier::ScanCancelled() { scanning_ = false; }

void Copier::ScanFailed(const StepError& error) {
    scanning_ = false;
    devices_.ReportError(CycleErrorMessage(error, kScanDone));
}

void Copier::SelectPrinter() {
    if (scanning_) return;
    Step(kChoosePrinter, [&] { devices_.SetAdminFile(logoFile_); });
    Step(kChoosePrinter, [&] { devices_.ShowPrintDialog(); });
    Step(kChoosePrinter, [&] { devices_.SetAdminFile(scanFile_); });
    Step(kChoosePrinter, [&] {
        int copies = devices_.Copies();
        SetCopyCounter(copies);
    });
}

void Copier::SetCopyCounter(int& n) {
    n = ClampCopies(n);
    devices_.SetCopies(n);
    devices_.ShowCounter(CounterText(n));
}

void Copier::CounterMouseDown(int button) {
    const CounterClick click = ClickCounter(devices_.Copies(), button);
    if (click.beep) {
        devices_.Beep();
        return;
    }
    if (click.copies != devices_.Copies()) {
        int copies = click.copies;
        SetCopyCounter(copies);
    }
}

}  // namespace skovel
