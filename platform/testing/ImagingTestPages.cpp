#include "ImagingTestPages.h"

#include <windows.h>
#include <shellapi.h>

namespace platform::testkit {

ImagePage MarkedPage(int width, int height) {
    ImagePage page = ImagePage::Blank(width, height, 1, 300);
    for (int y = height / 3; y < height / 3 + 8 && y < height; ++y)
        for (int x = 0; x < width; ++x) page.bits[static_cast<size_t>(y) * page.Stride() + x / 8] &= static_cast<std::uint8_t>(~(0x80 >> (x % 8)));
    return page;
}

TempImageFolder::TempImageFolder() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    static int counter = 0;
    folder_ = std::wstring(temp) + L"pandrel-imaging-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
              std::to_wstring(++counter);
    CreateDirectoryW(folder_.c_str(), nullptr);
}

TempImageFolder::~TempImageFolder() {
    std::wstring from = folder_ + L'\0';
    SHFILEOPSTRUCTW op{};
    op.wFunc = FO_DELETE;
    op.pFrom = from.c_str();
    op.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
    SHFileOperationW(&op);
}

}  // namespace platform::testkit
