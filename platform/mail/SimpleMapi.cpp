#include "platform/mail/SimpleMapi.h"
#include "platform/mail/MapiUnicode.h"

#include <windows.h>
#include <mapi.h>

#include <optional>

namespace platform::mail {

// The codes our callers name without mapi.h are the mail system's own.
static_assert(MailResult::kUserAbort == MAPI_USER_ABORT);
static_assert(kAttachmentNotFound == MAPI_E_ATTACHMENT_NOT_FOUND);
static_assert(kAttachmentOpenFailure == MAPI_E_ATTACHMENT_OPEN_FAILURE);
static_assert(kAttachmentWriteFailure == MAPI_E_ATTACHMENT_WRITE_FAILURE);

namespace {

constexpr wchar_t kClientsKey[] = L"Software\\Clients\\Mail";

// Characters the ANSI code page cannot spell become its default character ("?"), never a
// look-alike: a best fit turns a Greek capital omega into "O", and so a file name into another.
std::string Ansi(const std::wstring& text, bool* unspellable = nullptr) {
    if (unspellable) *unspellable = false;
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.c_str(), size, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    BOOL usedDefault = FALSE;
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.c_str(), size, out.data(), n, nullptr, &usedDefault);
    if (unspellable) *unspellable = usedDefault != FALSE;
    return out;
}

// A path the ANSI code page cannot spell goes as the file's short form; none when that cannot
// be spelled either (or the file has none).
std::optional<std::string> AnsiPath(const std::wstring& path) {
    bool unspellable = false;
    std::string ansi = Ansi(path, &unspellable);
    if (!unspellable) return ansi;
    const DWORD n = GetShortPathNameW(path.c_str(), nullptr, 0);
    if (n == 0) return std::nullopt;
    std::wstring shortPath(n, L'\0');
    const DWORD written = GetShortPathNameW(path.c_str(), shortPath.data(), n);
    if (written == 0 || written >= n) return std::nullopt;
    shortPath.resize(written);
    ansi = Ansi(shortPath, &unspellable);
    if (unspellable) return std::nullopt;
    return ansi;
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
wchar_t* Field(std::wstring& text) { return text.empty() ? nullptr : text.data(); }

std::wstring ReadString(const std::wstring& key, const wchar_t* value) {
    wchar_t text[MAX_PATH];
    DWORD size = sizeof text;
    // REG_EXPAND_SZ comes back expanded.
    if (RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), value, RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS)
        return {};
    return text;
}

// The registered mail program's Simple MAPI DLL, as loaded in this process (by mapi32.dll).
HMODULE LoadedMailProgram() {
    const std::wstring name = ReadString(kClientsKey, nullptr);
    if (name.empty()) return nullptr;
    const std::wstring path = ReadString(std::wstring(kClientsKey) + L"\\" + name, L"DLLPath");
    return path.empty() ? nullptr : GetModuleHandleW(path.c_str());
}

// A message's texts in the form of one entry point (ANSI or wide).
template <typename String>
struct Converted {
    String subject, note, recipName, recipAddress;
    std::vector<String> paths, names;  // one each per attachment
};

template <typename Message, typename Recip, typename File, typename String, typename SendFunction>
ULONG SendConverted(SendFunction send, LHANDLE session, Converted<String>& texts, const MailMessage& message) {
    Recip to{};
    to.ulRecipClass = MAPI_TO;
    to.lpszName = Field(texts.recipName);
    to.lpszAddress = Field(texts.recipAddress);
    std::vector<File> files;
    for (size_t i = 0; i < texts.paths.size(); ++i) {
        File file{};
        file.nPosition = message.attachments[i].position;
        file.lpszPathName = texts.paths[i].data();
        file.lpszFileName = texts.names[i].data();
        files.push_back(file);
    }
    Message m{};
    m.lpszSubject = Field(texts.subject);
    m.lpszNoteText = Field(texts.note);
    m.nRecipCount = 1;
    m.lpRecips = &to;
    m.nFileCount = static_cast<ULONG>(files.size());
    m.lpFiles = files.empty() ? nullptr : files.data();
    return send(session, 0, &m, 0, 0);
}

// True when the system names a mail program for Simple MAPI.
bool MailProgramRegistered() { return !ReadString(kClientsKey, nullptr).empty(); }

}  // namespace

struct MailSession::Api {
    HMODULE module = LoadLibraryW(L"mapi32.dll");
    LPMAPILOGON logon = Proc<LPMAPILOGON>("MAPILogon");
    LPMAPILOGOFF logoff = Proc<LPMAPILOGOFF>("MAPILogoff");
    LPMAPIRESOLVENAME resolveName = Proc<LPMAPIRESOLVENAME>("MAPIResolveName");
    LPMAPISENDMAIL sendMail = Proc<LPMAPISENDMAIL>("MAPISendMail");
    LPMAPISENDMAILW sendMailW = Proc<LPMAPISENDMAILW>("MAPISendMailW");
    LPMAPIFREEBUFFER freeBuffer = Proc<LPMAPIFREEBUFFER>("MAPIFreeBuffer");

    // GetProcAddress gives every export as FARPROC; going through void(*)() says the cast to the
    // export's own type is meant.
    template <typename Function>
    Function Proc(const char* name) const {
        if (!module) return nullptr;
        return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
    }
    bool Complete() const { return logon && logoff && resolveName && sendMail && freeBuffer; }
    // mapi32.dll offers MAPISendMailW either way, but without the mail program's own it converts
    // the texts to ANSI by best fit: use it only when the mail program has it.
    bool Unicode() const {
        const HMODULE program = sendMailW ? LoadedMailProgram() : nullptr;
        return program && GetProcAddress(program, "MAPISendMailW");
    }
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
    if (!MailProgramRegistered() || !api_->Complete()) return {MailStep::NoMailProgram, MAPI_E_FAILURE, {}};
    LHANDLE session = 0;
    const ULONG code = api_->logon(0, nullptr, nullptr, MAPI_LOGON_UI, 0, &session);
    if (code != SUCCESS_SUCCESS) return {MailStep::Logon, code, {}};
    session_ = session;
    return {};
}

MailResult MailSession::ResolveName(const std::wstring& name, bool dialog, MailRecipient& resolved) {
    std::string ansiName = Ansi(name);
    lpMapiRecipDesc recipient = nullptr;
    const ULONG code =
        api_->resolveName(static_cast<LHANDLE>(session_), 0, ansiName.data(), dialog ? MAPI_DIALOG : 0, 0, &recipient);
    if (code != SUCCESS_SUCCESS || !recipient)
        return {MailStep::Resolve, code != SUCCESS_SUCCESS ? code : MAPI_E_FAILURE, {}};
    resolved.displayName = Wide(recipient->lpszName);
    std::wstring address = Wide(recipient->lpszAddress);
    // Simple MAPI addresses carry their transport ("SMTP:max@...").
    if (address.rfind(L"SMTP:", 0) == 0 || address.rfind(L"smtp:", 0) == 0) address = address.substr(5);
    resolved.address = address;
    api_->freeBuffer(recipient);
    return {};
}

MailResult MailSession::Send(const MailMessage& message) {
    const std::wstring address = message.to.address.empty() ? std::wstring() : L"SMTP:" + message.to.address;
    const auto session = static_cast<LHANDLE>(session_);
    ULONG code = SUCCESS_SUCCESS;
    if (api_->Unicode()) {
        Converted<std::wstring> texts{message.subject, message.noteText, message.to.displayName, address, {}, {}};
        for (const auto& a : message.attachments) {
            texts.paths.push_back(a.path);
            texts.names.push_back(a.name);
        }
        code = SendConverted<MapiMessageW, MapiRecipDescW, MapiFileDescW>(api_->sendMailW, session, texts, message);
    } else {
        Converted<std::string> texts{
            Ansi(message.subject), Ansi(message.noteText), Ansi(message.to.displayName), Ansi(address), {}, {}};
        for (const auto& a : message.attachments) {
            std::optional<std::string> path = AnsiPath(a.path);
            if (!path) return {MailStep::AttachmentName, 0, a.path};
            texts.paths.push_back(std::move(*path));
            texts.names.push_back(Ansi(a.name));
        }
        code = SendConverted<MapiMessage, MapiRecipDesc, MapiFileDesc>(api_->sendMail, session, texts, message);
    }
    if (code != SUCCESS_SUCCESS) return {MailStep::Send, code, {}};
    return {};
}

void MailSession::Logoff() {
    if (!session_) return;
    api_->logoff(static_cast<LHANDLE>(session_), 0, 0, 0);
    session_ = 0;
}

}  // namespace platform::mail
