// A TWAIN data source of our own for the tests: it scans nothing but delivers, per scan, the
// first page of the next image file the test names. The test talks to it through environment
// variables of its own process (the source is loaded into that process):
//   PANDREL_TEST_SCANNER_PAGES  image files separated by "|"; the last one repeats
//   PANDREL_TEST_SCANNER_MODE   "cancel": the user cancels in the source; "fail": the transfer fails
//   PANDREL_TEST_SCANNER_SETTINGS  how the user leaves the source's own settings dialog: "cancel"
//                                  (or closing it), else OK
// and reads back what the source saw:
//   PANDREL_TEST_SCANNER_SETUP  "1" when the last scan asked for the source's own dialog, else "0"
//   PANDREL_TEST_SCANNER_SCANS  the number of scans started
#include "platform/imaging/DibPage.h"
#include "platform/imaging/TiffFile.h"
#include "platform/imaging/TwainProtocol.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using namespace twain;

namespace {

Identity self{};
Identity application{};
UInt16 conditionCode = TWCC_SUCCESS;

std::wstring Env(const wchar_t* name) {
    wchar_t buffer[4096];
    const DWORD length = GetEnvironmentVariableW(name, buffer, 4096);
    return length > 0 && length < 4096 ? std::wstring(buffer, length) : std::wstring();
}

void SetEnv(const wchar_t* name, const std::wstring& value) { SetEnvironmentVariableW(name, value.c_str()); }

void Describe(Identity& identity) {
    std::memset(&identity, 0, sizeof identity);
    identity.Version.MajorNum = 1;
    identity.Version.Language = TWLG_GERMAN;
    identity.Version.Country = TWCY_GERMANY;
    std::strcpy(identity.Version.Info, "1.0");
    identity.ProtocolMajor = 1;
    identity.ProtocolMinor = 9;
    identity.SupportedGroups = DG_CONTROL | DG_IMAGE;
    std::strcpy(identity.Manufacturer, "Brisko Falmer");
    std::strcpy(identity.ProductFamily, "Pandrel");
    std::strcpy(identity.ProductName, "Pandrel Testscanner");
}

// Tells the source manager about an event of ours (transfer ready, close request).
void Notify(UInt16 message) {
    HMODULE manager = GetModuleHandleW(L"TWAINDSM.DLL");
    if (!manager) manager = GetModuleHandleW(L"twain_32.dll");
    auto entry = manager ? reinterpret_cast<DsmEntryProc>(reinterpret_cast<void*>(GetProcAddress(manager, "DSM_Entry")))
                         : nullptr;
    if (entry) entry(&self, &application, DG_CONTROL, DAT_NULL, message, nullptr);
}

std::wstring NextPageFile() {
    std::vector<std::wstring> files;
    const std::wstring list = Env(L"PANDREL_TEST_SCANNER_PAGES");
    for (size_t start = 0; start <= list.size();) {
        const size_t end = list.find(L'|', start);
        const std::wstring file = list.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
        if (!file.empty()) files.push_back(file);
        if (end == std::wstring::npos) break;
        start = end + 1;
    }
    if (files.empty()) return {};
    const int next = _wtoi(Env(L"PANDREL_TEST_SCANNER_NEXT").c_str());
    SetEnv(L"PANDREL_TEST_SCANNER_NEXT", std::to_wstring(next + 1));
    return files[std::min<size_t>(next, files.size() - 1)];
}

UInt16 Fail(UInt16 code) {
    conditionCode = code;
    return TWRC_FAILURE;
}

UInt16 Enable(const UserInterface* ui, bool settingsOnly) {
    if (settingsOnly) {
        // The dialog ends: OK is reported as such, a cancel or a closed dialog as a close request.
        Notify(Env(L"PANDREL_TEST_SCANNER_SETTINGS") == L"cancel" ? MSG_CLOSEDSREQ : MSG_CLOSEDSOK);
        return TWRC_SUCCESS;
    }
    SetEnv(L"PANDREL_TEST_SCANNER_SETUP", ui && ui->ShowUI ? L"1" : L"0");
    SetEnv(L"PANDREL_TEST_SCANNER_SCANS", std::to_wstring(_wtoi(Env(L"PANDREL_TEST_SCANNER_SCANS").c_str()) + 1));
    Notify(Env(L"PANDREL_TEST_SCANNER_MODE") == L"cancel" ? MSG_CLOSEDSREQ : MSG_XFERREADY);
    return TWRC_SUCCESS;
}

UInt16 NativeTransfer(void* data) {
    if (Env(L"PANDREL_TEST_SCANNER_MODE") == L"fail") return Fail(TWCC_OPERATIONERROR);
    try {
        const std::wstring file = NextPageFile();
        if (file.empty()) return Fail(TWCC_OPERATIONERROR);
        HANDLE dib = platform::DibFromPage(platform::TiffFile::ReadPage(file, 1));
        if (!dib) return Fail(TWCC_LOWMEMORY);
        *static_cast<HANDLE*>(data) = dib;
        return TWRC_XFERDONE;
    } catch (...) {
        return Fail(TWCC_OPERATIONERROR);
    }
}

UInt16 ImageInformation(ImageInfo* info) {
    std::memset(info, 0, sizeof *info);
    info->XResolution.Whole = info->YResolution.Whole = 300;
    info->ImageWidth = info->ImageLength = -1;  // known only when the file is read
    info->SamplesPerPixel = 1;
    info->BitsPerSample[0] = 1;
    info->BitsPerPixel = 1;
    info->PixelType = TWPT_BW;
    return TWRC_SUCCESS;
}

}  // namespace

extern "C" __declspec(dllexport) UInt16 WINAPI
    DS_Entry(Identity* origin, UInt32 dg, UInt16 dat, UInt16 msg, void* data) {
    if (!(dg == DG_CONTROL && dat == DAT_STATUS)) conditionCode = TWCC_SUCCESS;
    if (dg == DG_CONTROL) {
        switch (dat) {
        case DAT_IDENTITY:
            if (msg == MSG_GET) {
                const UInt32 id = static_cast<Identity*>(data)->Id;
                Describe(*static_cast<Identity*>(data));
                static_cast<Identity*>(data)->Id = id;
                return TWRC_SUCCESS;
            }
            if (msg == MSG_OPENDS) {
                self = *static_cast<Identity*>(data);
                if (origin) application = *origin;
                return TWRC_SUCCESS;
            }
            if (msg == MSG_CLOSEDS) return TWRC_SUCCESS;
            break;
        case DAT_USERINTERFACE:
            if (msg == MSG_ENABLEDS) return Enable(static_cast<UserInterface*>(data), false);
            if (msg == MSG_ENABLEDSUIONLY) return Enable(static_cast<UserInterface*>(data), true);
            if (msg == MSG_DISABLEDS) return TWRC_SUCCESS;
            break;
        case DAT_EVENT:
            if (msg == MSG_PROCESSEVENT) {
                static_cast<Event*>(data)->TWMessage = MSG_NULL;
                return TWRC_NOTDSEVENT;
            }
            break;
        case DAT_PENDINGXFERS:
            if (msg == MSG_ENDXFER || msg == MSG_RESET) {
                static_cast<PendingXfers*>(data)->Count = 0;
                return TWRC_SUCCESS;
            }
            break;
        case DAT_STATUS: static_cast<Status*>(data)->ConditionCode = conditionCode; return TWRC_SUCCESS;
        case DAT_CAPABILITY: return Fail(TWCC_CAPUNSUPPORTED);
        }
    } else if (dg == DG_IMAGE) {
        if (dat == DAT_IMAGEINFO && msg == MSG_GET) return ImageInformation(static_cast<ImageInfo*>(data));
        if (dat == DAT_IMAGENATIVEXFER && msg == MSG_GET) return NativeTransfer(data);
    }
    return Fail(TWCC_BADPROTOCOL);
}
