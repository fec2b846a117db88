#pragma once
// What a print of image pages needs: the pages, how a page is sized on paper, the copies and
// the printer. An empty device name means the platform's default printer.
#include <string>

namespace platform {

enum class PrintFormat : int {
    SamePixelCount = 0,  // one image pixel on one printer dot
    SameSize = 1,        // the page's own size in inches
    FitToPage = 2,       // as large as the paper's printable area allows
};

struct PrinterTarget {
    std::wstring device;
    std::wstring driver;
    std::wstring port;
};

struct PrintSettings {
    int startPage = 0;  // 0 and 0: every page
    int endPage = 0;
    PrintFormat format = PrintFormat::FitToPage;
    int copies = 1;
    PrinterTarget printer;
};

}  // namespace platform
