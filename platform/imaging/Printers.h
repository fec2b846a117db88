#pragma once
// The installed printers as the platform lists them, and one printer's driver and port.
#include "platform/imaging/PrintSettings.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Device names of the local and connected printers, in the platform's order.
std::vector<std::wstring> InstalledPrinters();
// Tests list printers of their own (none at all, say) without touching the system's, which
// other programs share; an empty source gives the platform's list again. Returns the one before.
using PrinterListSource = std::function<std::vector<std::wstring>()>;
PrinterListSource SetPrinterListSource(PrinterListSource source);
// The printer of that device name with its driver and port; nothing when it is not installed.
std::optional<PrinterTarget> FindPrinter(const std::wstring& device);

}  // namespace platform
