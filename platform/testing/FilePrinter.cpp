#include "platform/testing/FilePrinter.h"

#include <windows.h>
#include <winspool.h>
#include <shlobj.h>

#include <fstream>
#include <iterator>

namespace platform::testkit {

namespace {
const wchar_t kDriver[] = L"Wine PostScript Driver";

// Only what the PostScript driver needs to open a device: A4 at 300 dpi, greyscale.
const char kMinimalPpd[] =
    "*PPD-Adobe: \"4.3\"\r\n"
    "*FormatVersion: \"4.3\"\r\n"
    "*FileVersion: \"1.0\"\r\n"
    "*LanguageVersion: English\r\n"
    "*LanguageEncoding: ISOLatin1\r\n"
    "*PCFileName: \"GENERIC.PPD\"\r\n"
    "*Manufacturer: \"Pandrel\"\r\n"
    "*Product: \"(Pandrel Test PostScript)\"\r\n"
    "*ModelName: \"Pandrel Test PostScript\"\r\n"
    "*ShortNickName: \"Pandrel Test PostScript\"\r\n"
    "*NickName: \"Pandrel Test PostScript\"\r\n"
    "*PSVersion: \"(3010.000) 0\"\r\n"
    "*LanguageLevel: \"3\"\r\n"
    "*ColorDevice: False\r\n"
    "*DefaultColorSpace: Gray\r\n"
    "*FileSystem: False\r\n"
    "*TTRasterizer: Type42\r\n"
    "*DefaultResolution: 300dpi\r\n"
    "*OpenUI *PageSize/Page Size: PickOne\r\n"
    "*OrderDependency: 10 AnySetup *PageSize\r\n"
    "*DefaultPageSize: A4\r\n"
    "*PageSize A4/A4: \"<</PageSize[595 842]/ImagingBBox null>>setpagedevice\"\r\n"
    "*CloseUI: *PageSize\r\n"
    "*OpenUI *PageRegion: PickOne\r\n"
    "*OrderDependency: 10 AnySetup *PageRegion\r\n"
    "*DefaultPageRegion: A4\r\n"
    "*PageRegion A4/A4: \"<</PageSize[595 842]/ImagingBBox null>>setpagedevice\"\r\n"
    "*CloseUI: *PageRegion\r\n"
    "*DefaultImageableArea: A4\r\n"
    "*ImageableArea A4/A4: \"18 18 577 824\"\r\n"
    "*DefaultPaperDimension: A4\r\n"
    "*PaperDimension A4/A4: \"595 842\"\r\n";

std::wstring DriverFolder() {
    wchar_t windows[MAX_PATH];
    GetSystemDirectoryW(windows, MAX_PATH);
    return std::wstring(windows) + L"\\spool\\drivers\\x64\\3";
}

void InstallPpd() {
    const std::wstring folder = DriverFolder();
    SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr);
    const std::wstring ppd = folder + L"\\generic.ppd";
    if (GetFileAttributesW(ppd.c_str()) != INVALID_FILE_ATTRIBUTES) return;
    std::ofstream out(ppd.c_str(), std::ios::binary);
    out << kMinimalPpd;
}

void AddFilePort(const std::wstring& path) {
    HKEY key;
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows NT\\CurrentVersion\\Ports", 0, nullptr, 0,
                        KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return;
    const wchar_t empty[] = L"";
    RegSetValueExW(key, path.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(empty), sizeof empty);
    RegCloseKey(key);
}

void InstallDriver() {
    DRIVER_INFO_3W driver{};
    driver.cVersion = 3;
    driver.pName = const_cast<wchar_t*>(kDriver);
    driver.pEnvironment = const_cast<wchar_t*>(L"Windows x64");
    driver.pDriverPath = const_cast<wchar_t*>(L"wineps.drv");
    driver.pDataFile = const_cast<wchar_t*>(L"generic.ppd");
    driver.pConfigFile = const_cast<wchar_t*>(L"wineps.drv");
    AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&driver), APD_COPY_NEW_FILES);
}
}  // namespace

FilePrinter::FilePrinter(const std::wstring& name, const std::wstring& outputFile) : name_(name), output_(outputFile) {
    InstallPpd();
    AddFilePort(outputFile);
    InstallDriver();
    PRINTER_INFO_2W info{};
    info.pPrinterName = name_.data();
    info.pPortName = output_.data();
    info.pDriverName = const_cast<wchar_t*>(kDriver);
    info.pPrintProcessor = const_cast<wchar_t*>(L"WinPrint");
    info.pDatatype = const_cast<wchar_t*>(L"RAW");
    HANDLE printer = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&info));
    if (!printer && GetLastError() == ERROR_PRINTER_ALREADY_EXISTS) {
        // Left from an earlier run: point it at this run's file.
        PRINTER_DEFAULTSW access{nullptr, nullptr, PRINTER_ALL_ACCESS};
        if (OpenPrinterW(name_.data(), &printer, &access)) {
            DWORD needed = 0;
            GetPrinterW(printer, 2, nullptr, 0, &needed);
            std::string buffer(needed, '\0');
            if (needed && GetPrinterW(printer, 2, reinterpret_cast<BYTE*>(buffer.data()), needed, &needed)) {
                auto* current = reinterpret_cast<PRINTER_INFO_2W*>(buffer.data());
                current->pPortName = output_.data();
                SetPrinterW(printer, 2, reinterpret_cast<BYTE*>(current), 0);
            }
        }
    }
    installed_ = printer != nullptr;
    if (printer) ClosePrinter(printer);
}

FilePrinter::~FilePrinter() {
    HANDLE printer = nullptr;
    PRINTER_DEFAULTSW access{nullptr, nullptr, PRINTER_ALL_ACCESS};
    if (OpenPrinterW(name_.data(), &printer, &access)) {
        DeletePrinter(printer);
        ClosePrinter(printer);
    }
}

bool FilePrinter::MakeDefault() const { return SetDefaultPrinterW(name_.c_str()) != FALSE; }

std::string FilePrinter::Output() const {
    std::ifstream in(output_.c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void FilePrinter::ClearOutput() const { DeleteFileW(output_.c_str()); }

int FilePrinter::PagesPrinted() const { return CountPostScriptPages(Output()); }

int CountPostScriptPages(const std::string& postscript) {
    int pages = 0;
    for (size_t at = postscript.find("%%Page:"); at != std::string::npos; at = postscript.find("%%Page:", at + 1))
        if (at == 0 || postscript[at - 1] == '\n' || postscript[at - 1] == '\r') ++pages;
    return pages;
}

}  // namespace platform::testkit
