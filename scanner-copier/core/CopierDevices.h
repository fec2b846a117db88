#pragma once
// What the scan-print cycle drives: the scanner, the view and the administration part of the
// imaging layer, the print question and the counter's display. The shell implements it over
// the real members; the tests record the calls. A failing step raises StepError.
#include <string>

namespace skovel {

struct StepError {
    std::wstring description;
    long number = 0;
    std::wstring source;  // where it failed
};

class CopierDevices {
public:
    virtual ~CopierDevices() = default;
    // Scanner
    virtual void SetShowScannerSetup(bool show) = 0;
    virtual void StartScan() = 0;
    virtual void StopScan() = 0;
    // Administration part
    virtual void SetAdminFile(const std::wstring& file) = 0;
    virtual bool AdminFileExists() = 0;
    virtual void RemoveFile(const std::wstring& file) = 0;
    virtual void ShowPrintDialog() = 0;
    virtual int Copies() = 0;
    virtual void SetCopies(int copies) = 0;
    // View
    virtual void SaveScan(const std::wstring& file) = 0;
    virtual void FitToWindow() = 0;
    virtual void Display() = 0;
    virtual void PrintPage() = 0;  // with the administration part's pages, format and copies
    virtual void ClearDisplay() = 0;
    // The user
    virtual bool AskPrint() = 0;  // true: Yes
    virtual void ShowCounter(const std::wstring& text) = 0;
    virtual void Beep() = 0;
    virtual void ReportError(const std::wstring& message) = 0;
};

}  // namespace skovel
