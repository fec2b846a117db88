#include "SimpleMapi.h"

#include <windows.h>
#include <mapi.h>

namespace platform::mail {
namespace {

std::string Ansi(const std::wstring& text) {
    if (text.empty()) return {};
    const int n = WideCharToMultiByte(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

std::wstring Wide(const char* text) {
    if (!text || !*text) return {};
    const int n = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text, -1, out.data(), n);
    out.resize(static_cast<size_t>(n - 1));
    return out;
}

char* Field(std::string& text) { return text.empty() ? nullptr : text.data(); }

}  // namespace

bool MailProgramRegistered() {
    wchar_t name[256];
    DWORD size = sizeof name;
    return RegGetValueW(HKEY_LOCAL_MACHINE, L"Software\\Clients\\Mail", nullptr, RRF_RT_REG_SZ, nullptr, name,
                        &size) == ERROR_SUCCESS &&
           name[0] != L'\0';
}

struct MailSession::Api {
    HMODULE module = LoadLibraryW(L"mapi32.dll");
    LPMAPILOGON logon = Proc<LPMAPILOGON>("MAPILogon");
    LPMAPILOGOFF logoff = Proc<LPMAPILOGOFF>("MAPILogoff");
    LPMAPIRESOLVENAME resolveName = Proc<LPMAPIRESOLVENAME>("MAPIResolveName");
    LPMAPISENDMAIL sendMail = Proc<LPMAPISENDMAIL>("MAPISendMail");
    LPMAPIFREEBUFFER freeBuffer = Proc<LPMAPIFREEBUFFER>("MAPIFreeBuffer");

    // GetProcAddress gives every export as FARPROC; going through void(*)() says the cast to the
    // export's own type is meant.
    template <typename Function>
    Function Proc(const char* name) const {
        if (!module) return nullptr;
        return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
    }
    bool Complete() const { return logon && logoff && resolveName && sendMail && freeBuffer; }
    ~Api() {
        if (module) FreeLibrary(module);
    }
};

MailSession::MailSession() : api_(std::make_unique<Api>()) {}

MailSession::~MailSession() { Logoff(); }

bool MailSession::LoggedOn() const { return session_ != 0; }

MailResult MailSession::Logon() {
    // Without a registered mail program the system's fallback would drop the attachments and
    // still report success.
    if (!MailProgramRegistered() || !api_->Complete()) return {MailStep::NoMailProgram, MAPI_E_FAILURE};
    LHANDLE session = 0;
    const ULONG code = api_->logon(0, nullptr, nullptr, MAPI_LOGON_UI, 0, &session);
    if (code != SUCCESS_SUCCESS) return {MailStep::Logon, code};
    session_ = session;
    return {};
}

MailResult MailSession::ResolveName(const std::wstring& name, bool dialog, MailRecipient& resolved) {
    std::string ansiName = Ansi(name);
    lpMapiRecipDesc recipient = nullptr;
    const ULONG code = api_->resolveName(static_cast<LHANDLE>(session_), 0, ansiName.data(), dialog ? MAPI_DIALOG : 0,
                                         0, &recipient);
    if (code != SUCCESS_SUCCESS || !recipient) return {MailStep::Resolve, code != SUCCESS_SUCCESS ? code : MAPI_E_FAILURE};
    resolved.displayName = Wide(recipient->lpszName);
    std::wstring address = Wide(recipient->lpszAddress);
    // Simple MAPI addresses carry their transport ("SMTP:max@...").
    if (address.rfind(L"SMTP:", 0) == 0 || address.rfind(L"smtp:", 0) == 0) address = address.substr(5);
    resolved.address = address;
    api_->freeBuffer(recipient);
    return {};
}

MailResult MailSession::Send(const MailMessage& message) {
    std::string subject = Ansi(message.subject), note = Ansi(message.noteText);
    std::string recipName = Ansi(message.to.displayName);
    std::string recipAddress = message.to.address.empty() ? std::string() : "SMTP:" + Ansi(message.to.address);
    MapiRecipDesc to{};
    to.ulRecipClass = MAPI_TO;
    to.lpszName = Field(recipName);
    to.lpszAddress = Field(recipAddress);

    std::vector<std::string> paths, names;
    paths.reserve(message.attachments.size());
    names.reserve(message.attachments.size());
    std::vector<MapiFileDesc> files;
    for (const auto& a : message.attachments) {
        paths.push_back(Ansi(a.path));
        names.push_back(Ansi(a.name));
        MapiFileDesc file{};
        file.nPosition = a.position;
        file.lpszPathName = paths.back().data();
        file.lpszFileName = names.back().data();
        files.push_back(file);
    }
    MapiMessage m{};
    m.lpszSubject = Field(subject);
    m.lpszNoteText = Field(note);
    m.nRecipCount = 1;
    m.lpRecips = &to;
    m.nFileCount = static_cast<ULONG>(files.size());
    m.lpFiles = files.empty() ? nullptr : files.data();
    const ULONG code = api_->sendMail(static_cast<LHANDLE>(session_), 0, &m, 0, 0);
    if (code != SUCCESS_SUCCESS) return {MailStep::Send, code};
    return {};
}

void MailSession::Logoff() {
    if (!session_) return;
    api_->logoff(static_cast<LHANDLE>(session_), 0, 0, 0);
    session_ = 0;
}

}  // namespace platform::mail
