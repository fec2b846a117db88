#include "ShellLink.h"

#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

namespace platform {
namespace {

const KNOWNFOLDERID& FolderId(SpecialFolder folder) {
    switch (folder) {
        case SpecialFolder::Startup: return FOLDERID_Startup;
        case SpecialFolder::SendTo: return FOLDERID_SendTo;
        case SpecialFolder::Desktop: return FOLDERID_Desktop;
        case SpecialFolder::Programs: break;
    }
    return FOLDERID_Programs;
}

template <class T>
struct Released {
    T* p = nullptr;
    ~Released() {
        if (p) p->Release();
    }
};

}  // namespace

std::wstring SpecialFolderPath(SpecialFolder folder) {
    PWSTR path = nullptr;
    std::wstring result;
    if (SUCCEEDED(SHGetKnownFolderPath(FolderId(folder), KF_FLAG_CREATE, nullptr, &path))) result = path;
    CoTaskMemFree(path);
    return result;
}

bool CreateShellLink(SpecialFolder folder, const std::wstring& linkName, const std::wstring& target,
                     const std::wstring& arguments) {
    const std::wstring where = SpecialFolderPath(folder);
    if (where.empty()) return false;
    Released<IShellLinkW> link;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link.p))))
        return false;
    link.p->SetPath(target.c_str());
    link.p->SetArguments(arguments.c_str());
    const size_t slash = target.find_last_of(L'\\');
    if (slash != std::wstring::npos) link.p->SetWorkingDirectory(target.substr(0, slash).c_str());
    Released<IPersistFile> file;
    if (FAILED(link.p->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file.p)))) return false;
    const std::wstring path = where + L"\\" + linkName + L".lnk";
    return SUCCEEDED(file.p->Save(path.c_str(), TRUE));
}

}  // namespace platform
