#pragma once
// The installed printers as the platform lists them, and one printer's driver and port.
#include "PrintSettings.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

// Device names of the local and connected printers, in the platform's order.
std::vector<std::wstring> InstalledPrinters();
// The printer of that device name with its driver and port; nothing when it is not installed.
std::optional<PrinterTarget> FindPrinter(const std::wstring& device);

}  // namespace platform
