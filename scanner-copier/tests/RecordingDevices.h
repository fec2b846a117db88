#pragma once
// The imaging members as a recording fake: every call is written down by name, a named call
// can be made to fail, and the print question answers as told.
#include "scanner-copier/core/CopierDevices.h"

#include <set>
#include <string>
#include <vector>

namespace skovel {

class RecordingDevices : public CopierDevices {
public:
    std::vector<std::wstring> calls;
    std::vector<std::wstring> errors;
    std::set<std::wstring> failing;  // calls that raise StepError
    bool fileExists = true;
    bool answerYes = true;
    int copies = 1;
    int beeps = 0;
    std::wstring counter;

    void SetShowScannerSetup(bool show) override { Call(show ? L"Setup:ja" : L"Setup:nein"); }
    void StartScan() override { Call(L"StartScan"); }
    void StopScan() override { Call(L"StopScan"); }
    void SetAdminFile(const std::wstring& file) override { Call(L"AdminFile:" + file); }
    bool AdminFileExists() override {
        Call(L"FileExists");
        return fileExists;
    }
    void RemoveFile(const std::wstring& file) override { Call(L"Delete:" + file); }
    void ShowPrintDialog() override { Call(L"PrintDialog"); }
    int Copies() override { return copies; }
    void SetCopies(int n) override {
        Call(L"Copies:" + std::to_wstring(n));
        copies = n;
    }
    void SaveScan(const std::wstring& file) override { Call(L"Save:" + file); }
    void FitToWindow() override { Call(L"Fit"); }
    void Display() override { Call(L"Display"); }
    void PrintPage() override { Call(L"Print"); }
    void ClearDisplay() override { Call(L"Clear"); }
    bool AskPrint() override {
        Call(L"Ask");
        return answerYes;
    }
    void ShowCounter(const std::wstring& text) override { counter = text; }
    void Beep() override { ++beeps; }
    void ReportError(const std::wstring& message) override { errors.push_back(message); }

private:
    void Call(const std::wstring& name) {
        calls.push_back(name);
        for (const auto& f : failing)
            if (name.rfind(f, 0) == 0) throw StepError{L"Fehler bei " + name, 1020, L"Imaging." + f};
    }
};

}  // namespace skovel
