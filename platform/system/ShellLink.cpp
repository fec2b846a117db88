#include "platform/system/ShellLink.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

namespace platform {
namespace {

// COM for the calling thread, for as long as one call needs it.
struct ComScope {
    HRESULT hr = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ~ComScope() {
        if (SUCCEEDED(hr)) CoUninitialize();
    }
};

int CsidlOf(SpecialFolder folder) {
    switch (folder) {
    case SpecialFolder::SendTo: return CSIDL_SENDTO;
    case SpecialFolder::Desktop: return CSIDL_DESKTOPDIRECTORY;
    case SpecialFolder::Startup: return CSIDL_STARTUP;
    case SpecialFolder::Programs: return CSIDL_PROGRAMS;
    }
    return CSIDL_DESKTOPDIRECTORY;
}

// The shell's refusal as the system's error code in GetLastError (for the user's box); false.
bool Refused(HRESULT hr) {
    SetLastError(HRESULT_FACILITY(hr) == FACILITY_WIN32 ? HRESULT_CODE(hr) : static_cast<DWORD>(hr));
    return false;
}

}  // namespace

std::wstring SpecialFolderPath(SpecialFolder folder) {
    wchar_t path[MAX_PATH];
    if (FAILED(SHGetFolderPathW(nullptr, CsidlOf(folder) | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, path)))
        return {};
    std::wstring result = path;
    if (!result.empty() && result.back() != L'\\') result += L'\\';
    return result;
}

bool CreateShellLink(const std::wstring& linkPath, const ShellLink& link) {
    ComScope com;
    IShellLinkW* shellLink = nullptr;
    HRESULT hr = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                  reinterpret_cast<void**>(&shellLink));
    if (FAILED(hr)) return Refused(hr);
    shellLink->SetPath(link.target.c_str());
    shellLink->SetArguments(link.arguments.c_str());
    if (!link.workingDirectory.empty()) shellLink->SetWorkingDirectory(link.workingDirectory.c_str());
    if (!link.description.empty()) shellLink->SetDescription(link.description.c_str());
    IPersistFile* file = nullptr;
    hr = shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file));
    if (SUCCEEDED(hr)) {
        hr = file->Save(linkPath.c_str(), TRUE);
        file->Release();
    }
    shellLink->Release();
    return SUCCEEDED(hr) || Refused(hr);
}

bool ReadShellLink(const std::wstring& linkPath, ShellLink& link) {
    ComScope com;
    IShellLinkW* shellLink = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&shellLink))))
        return false;
    IPersistFile* file = nullptr;
    bool ok = SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)));
    if (ok) {
        ok = SUCCEEDED(file->Load(linkPath.c_str(), STGM_READ));
        file->Release();
    }
    if (ok) {
        wchar_t text[INFOTIPSIZE];
        if (SUCCEEDED(shellLink->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH))) link.target = text;
        if (SUCCEEDED(shellLink->GetArguments(text, INFOTIPSIZE))) link.arguments = text;
        if (SUCCEEDED(shellLink->GetWorkingDirectory(text, MAX_PATH))) link.workingDirectory = text;
        if (SUCCEEDED(shellLink->GetDescription(text, INFOTIPSIZE))) link.description = text;
    }
    shellLink->Release();
    return ok;
}

}  // namespace platform
