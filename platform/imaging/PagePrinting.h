#pragma once
// Prints pages of a multi-page TIFF file through GDI as one print job.
#include "platform/imaging/PrintSettings.h"

#include <string>

namespace platform {

// Raises ImagingError when the printer cannot be opened or refuses a page.
void PrintPages(const std::wstring& file, const PrintSettings& settings);
// The platform's default printer's device name, empty when there is none.
std::wstring DefaultPrinterName();

}  // namespace platform
