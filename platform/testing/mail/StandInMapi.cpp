// A stand-in mail program for the tests: a Simple MAPI provider that the system's mapi32.dll
// hands the calls to once it is registered as the mail program. It writes every call with its
// arguments as a line to the file named by PANDREL_MAPI_LOG, and fails the call named by
// PANDREL_MAPI_FAIL (Logon, ResolveName or SendMail, also for SendMailW), with the code in
// PANDREL_MAPI_FAIL_CODE when one is set. Built twice: with PANDREL_MAPI_UNICODE it also offers
// the Unicode entry point MAPISendMailW, whose texts it writes in UTF-8.
#include <windows.h>
#include <mapi.h>
#include <mapix.h>

#ifdef PANDREL_MAPI_UNICODE
#include "platform/mail/MapiUnicode.h"
#endif

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string Env(const char* name) {
    char value[1024];
    const DWORD n = GetEnvironmentVariableA(name, value, sizeof value);
    return n > 0 && n < sizeof value ? std::string(value, n) : std::string();
}

std::string Text(const char* s) {
    std::string out;
    for (const char* p = s ? s : ""; *p; ++p) {
        if (*p == '\r')
            out += "<CR>";
        else if (*p == '\n')
            out += "<LF>";
        else
            out += *p;
    }
    return out;
}

#ifdef PANDREL_MAPI_UNICODE
std::string Text(const wchar_t* s) {
    if (!s || !*s) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, s, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, s, -1, utf8.data(), n, nullptr, nullptr);
    return Text(utf8.c_str());
}
#endif

void Log(const std::string& line) {
    const std::string path = Env("PANDREL_MAPI_LOG");
    if (path.empty()) return;
    if (FILE* f = std::fopen(path.c_str(), "ab")) {
        std::fputs((line + "\n").c_str(), f);
        std::fclose(f);
    }
}

bool Fails(const char* call) { return Env("PANDREL_MAPI_FAIL") == call; }

ULONG FailureCode(ULONG usual) {
    const std::string code = Env("PANDREL_MAPI_FAIL_CODE");
    return code.empty() ? usual : std::stoul(code);
}

constexpr LHANDLE kSession = 0x5A5A;

// "call|flags|session|subject|note|recipients|files", the same for both entry points.
template <typename Message>
std::string Describe(const char* call, LHANDLE session, const Message& m, FLAGS flags) {
    std::string line = std::string(call) + "|" + std::to_string(flags) + "|" + std::to_string(session == kSession) +
                       "|" + Text(m.lpszSubject) + "|" + Text(m.lpszNoteText) + "|";
    for (ULONG i = 0; i < m.nRecipCount; ++i)
        line += std::to_string(m.lpRecips[i].ulRecipClass) + ":" + Text(m.lpRecips[i].lpszName) + ":" +
                Text(m.lpRecips[i].lpszAddress) + ";";
    line += "|";
    for (ULONG i = 0; i < m.nFileCount; ++i)
        line += std::to_string(m.lpFiles[i].nPosition) + ":" + Text(m.lpFiles[i].lpszPathName) + ":" +
                Text(m.lpFiles[i].lpszFileName) + ";";
    return line;
}

}  // namespace

extern "C" {

__declspec(dllexport) ULONG WINAPI MAPILogon(ULONG_PTR, LPSTR profile, LPSTR, FLAGS flags, ULONG, LPLHANDLE session) {
    Log("Logon|" + Text(profile) + "|" + std::to_string(flags));
    if (Fails("Logon")) return FailureCode(MAPI_E_LOGON_FAILURE);
    *session = kSession;
    return SUCCESS_SUCCESS;
}

__declspec(dllexport) ULONG WINAPI MAPILogoff(LHANDLE session, ULONG_PTR, FLAGS, ULONG) {
    Log("Logoff|" + std::to_string(session == kSession));
    return SUCCESS_SUCCESS;
}

__declspec(dllexport) ULONG WINAPI
    MAPIResolveName(LHANDLE session, ULONG_PTR, LPSTR name, FLAGS flags, ULONG, lpMapiRecipDesc* recipient) {
    Log("ResolveName|" + Text(name) + "|" + std::to_string(flags) + "|" + std::to_string(session == kSession));
    if (Fails("ResolveName")) return FailureCode(MAPI_E_UNKNOWN_RECIPIENT);
    // The stand-in's directory: "<name>" is "<name> (Stand-in)" at <name without blanks>@example.invalid.
    std::string display = std::string(name) + " (Stand-in)";
    std::string address = "SMTP:";
    for (const char* p = name; *p; ++p)
        if (*p != ' ') address += *p;
    address += "@example.invalid";
    const size_t size = sizeof(MapiRecipDesc) + display.size() + 1 + address.size() + 1;
    void* buffer = nullptr;
    if (MAPIAllocateBuffer(static_cast<ULONG>(size), &buffer) != S_OK) return MAPI_E_INSUFFICIENT_MEMORY;
    auto* r = static_cast<MapiRecipDesc*>(buffer);
    *r = MapiRecipDesc{};
    char* text = reinterpret_cast<char*>(r + 1);
    r->ulRecipClass = MAPI_TO;
    r->lpszName = std::strcpy(text, display.c_str());
    r->lpszAddress = std::strcpy(text + display.size() + 1, address.c_str());
    *recipient = r;
    return SUCCESS_SUCCESS;
}

__declspec(dllexport) ULONG WINAPI MAPISendMail(LHANDLE session, ULONG_PTR, lpMapiMessage m, FLAGS flags, ULONG) {
    Log(Describe("SendMail", session, *m, flags));
    return Fails("SendMail") ? FailureCode(MAPI_E_FAILURE) : SUCCESS_SUCCESS;
}

#ifdef PANDREL_MAPI_UNICODE
__declspec(dllexport) ULONG WINAPI
    MAPISendMailW(LHANDLE session, ULONG_PTR, platform::mail::MapiMessageW* m, FLAGS flags, ULONG) {
    Log(Describe("SendMailW", session, *m, flags));
    return Fails("SendMail") ? FailureCode(MAPI_E_FAILURE) : SUCCESS_SUCCESS;
}
#endif

}  // extern "C"
