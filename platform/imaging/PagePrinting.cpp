#include "platform/imaging/PagePrinting.h"

#include "platform/imaging/ImagingError.h"
#include "platform/imaging/PageDrawing.h"
#include "platform/imaging/TiffFile.h"
#include "platform/texts/Texts.h"

#include <windows.h>
#include <winspool.h>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

[[noreturn]] void PrintFailed(const std::wstring& what) {
    throw ImagingError(PrintFailureText(what, GetLastError()), kImagingPrintFailed, L"Print");
}

HDC OpenPrinterDc(const PrinterTarget& target) {
    std::wstring device = target.device.empty() ? DefaultPrinterName() : target.device;
    if (device.empty()) PrintFailed(kNoPrinter);
    const wchar_t* driver = target.driver.empty() ? L"WINSPOOL" : target.driver.c_str();
    const wchar_t* port = target.port.empty() ? nullptr : target.port.c_str();
    HDC dc = CreateDCW(driver, device.c_str(), port, nullptr);
    if (!dc && !target.driver.empty()) dc = CreateDCW(L"WINSPOOL", device.c_str(), nullptr, nullptr);
    if (!dc) PrintFailed(PrinterOpenFailedText(device));
    return dc;
}

struct Placement {
    int width, height;
};

Placement PlaceOnPaper(HDC dc, const ImagePage& page, PrintFormat format) {
    switch (format) {
    case PrintFormat::SamePixelCount: return {page.width, page.height};
    case PrintFormat::SameSize:
        return {static_cast<int>(page.width * GetDeviceCaps(dc, LOGPIXELSX) / page.dpiX + 0.5),
                static_cast<int>(page.height * GetDeviceCaps(dc, LOGPIXELSY) / page.dpiY + 0.5)};
    case PrintFormat::FitToPage:
    default: {
        // Fitted by the page's physical proportions, so unequal resolutions do not distort it.
        const double inchesW = page.width / page.dpiX, inchesH = page.height / page.dpiY;
        const double dotsW = inchesW * GetDeviceCaps(dc, LOGPIXELSX), dotsH = inchesH * GetDeviceCaps(dc, LOGPIXELSY);
        const double scale = std::min(GetDeviceCaps(dc, HORZRES) / dotsW, GetDeviceCaps(dc, VERTRES) / dotsH);
        return {std::max(1, static_cast<int>(dotsW * scale)), std::max(1, static_cast<int>(dotsH * scale))};
    }
    }
}

}  // namespace

std::wstring DefaultPrinterName() {
    DWORD size = 0;
    GetDefaultPrinterW(nullptr, &size);
    if (size == 0) return {};
    std::wstring name(size, L'\0');
    if (!GetDefaultPrinterW(name.data(), &size)) return {};
    name.resize(wcslen(name.c_str()));
    return name;
}

void PrintPages(const std::wstring& file, const PrintSettings& settings) {
    const int count = TiffFile::PageCount(file);
    if (count == 0) throw ImagingError(FileWithoutPagesText(file), kImagingFileNotFound, L"Print");
    const int first = std::max(1, settings.startPage);
    const int last = settings.endPage <= 0 ? count : std::min(count, settings.endPage);
    const int copies = std::max(1, settings.copies);
    HDC dc = OpenPrinterDc(settings.printer);
    const std::wstring name = file.substr(file.find_last_of(L"\\/") + 1);
    DOCINFOW doc{};
    doc.cbSize = sizeof doc;
    doc.lpszDocName = name.c_str();
    bool ok = StartDocW(dc, &doc) > 0;
    try {
        // Copies of a page follow one another, as from a copier.
        for (int page = first; ok && page <= last; ++page) {
            const ImagePage image = TiffFile::ReadPage(file, page);
            for (int copy = 0; ok && copy < copies; ++copy) {
                const Placement size = PlaceOnPaper(dc, image, settings.format);
                ok = StartPage(dc) > 0 && DrawPage(dc, image, 0, 0, size.width, size.height) && EndPage(dc) > 0;
            }
        }
    } catch (...) {
        AbortDoc(dc);
        DeleteDC(dc);
        throw;
    }
    if (!ok) {
        AbortDoc(dc);
        DeleteDC(dc);
        PrintFailed(kPrintCancelled);
    }
    EndDoc(dc);
    DeleteDC(dc);
}

}  // namespace platform
