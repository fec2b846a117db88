#include "platform/imaging/Printers.h"

#include <windows.h>
#include <winspool.h>

namespace platform {

namespace {
PrinterListSource& ListSource() {
    static PrinterListSource source;
    return source;
}
}  // namespace

PrinterListSource SetPrinterListSource(PrinterListSource source) {
    auto previous = std::move(ListSource());
    ListSource() = std::move(source);
    return previous;
}

std::vector<std::wstring> InstalledPrinters() {
    if (ListSource()) return ListSource()();
    constexpr DWORD kWhich = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    DWORD needed = 0, count = 0;
    EnumPrintersW(kWhich, nullptr, 4, nullptr, 0, &needed, &count);
    std::vector<std::wstring> names;
    if (needed == 0) return names;
    std::vector<BYTE> buffer(needed);
    if (!EnumPrintersW(kWhich, nullptr, 4, buffer.data(), needed, &needed, &count)) return names;
    const auto* printers = reinterpret_cast<const PRINTER_INFO_4W*>(buffer.data());
    for (DWORD i = 0; i < count; ++i) names.emplace_back(printers[i].pPrinterName);
    return names;
}

std::optional<PrinterTarget> FindPrinter(const std::wstring& device) {
    HANDLE printer = nullptr;
    PRINTER_DEFAULTSW access{nullptr, nullptr, PRINTER_ACCESS_USE};
    if (device.empty() || !OpenPrinterW(const_cast<wchar_t*>(device.c_str()), &printer, &access)) return std::nullopt;
    DWORD needed = 0;
    GetPrinterW(printer, 2, nullptr, 0, &needed);
    std::vector<BYTE> buffer(needed);
    std::optional<PrinterTarget> target;
    if (needed && GetPrinterW(printer, 2, buffer.data(), needed, &needed)) {
        const auto* info = reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data());
        auto text = [](const wchar_t* s) { return s ? std::wstring(s) : std::wstring(); };
        target = PrinterTarget{text(info->pPrinterName), text(info->pDriverName), text(info->pPortName)};
    }
    ClosePrinter(printer);
    return target;
}

}  // namespace platform
