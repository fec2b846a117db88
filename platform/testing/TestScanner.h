#pragma once
// The test prefix's scanner: our own TWAIN data source, installed where the platform's source
// manager looks for sources, and told which image files to deliver.
#include <string>
#include <vector>

namespace platform::testkit {

// Puts our test source in the place of the prefix's (absent) SANE source and makes the
// loader take our file. Safe to call from several test programs at once.
void InstallTestScanner();
// The image files the next scans deliver, one per scan (the last one repeats); starts anew.
void SetScannerPages(const std::vector<std::wstring>& files);
// "cancel": the next scans are cancelled in the source; "fail": their transfer fails; "": normal.
void SetScannerMode(const std::wstring& mode);
// How the user leaves the source's own settings dialog: L"ok" or L"cancel" (closing it is the same).
void SetScannerSettingsAnswer(const std::wstring& answer);
// Whether the last scan asked for the source's own set-up dialog, and how many scans began.
bool ScannerSetupShown();
int ScansStarted();

}  // namespace platform::testkit
