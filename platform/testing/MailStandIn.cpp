#include "platform/testing/MailStandIn.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace platform::testkit {
namespace {

constexpr wchar_t kClientsKey[] = L"Software\\Clients\\Mail";
constexpr wchar_t kStandInName[] = L"Pandrel Stand-in Mail";

std::wstring ReadDefault(const wchar_t* key) {
    wchar_t value[512];
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, key, nullptr, RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS)
        return {};
    return value;
}

void WriteValue(const std::wstring& key, const wchar_t* name, const std::wstring& value) {
    RegSetKeyValueW(HKEY_LOCAL_MACHINE, key.c_str(), name, REG_SZ, value.c_str(),
                    static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

// The build names the DLL by its path on the build machine; Wine sees that machine under Z:.
std::wstring StandInDllPath(MailStandIn::Entry entry) {
    std::wstring path = L"Z:";
    const char* built = entry == MailStandIn::Entry::Ansi ? PANDREL_MAPI_STAND_IN : PANDREL_MAPI_STAND_IN_UNICODE;
    for (const char* p = built; *p; ++p) path += *p == '/' ? L'\\' : static_cast<wchar_t>(*p);
    return path;
}

}  // namespace

MailStandIn::MailStandIn(Entry entry) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    log_ = std::wstring(temp) + L"pandrel-mapi-" + std::to_wstring(GetCurrentProcessId()) + L".log";
    DeleteFileW(log_.c_str());
    previousClient_ = ReadDefault(kClientsKey);
    WriteValue(std::wstring(kClientsKey) + L"\\" + kStandInName, L"DLLPath", StandInDllPath(entry));
    WriteValue(kClientsKey, nullptr, kStandInName);
    SetEnvironmentVariableW(L"PANDREL_MAPI_LOG", log_.c_str());
    Fail("");
}

MailStandIn::~MailStandIn() {
    WriteValue(kClientsKey, nullptr, previousClient_);
    SetEnvironmentVariableW(L"PANDREL_MAPI_LOG", nullptr);
    Fail("");
    DeleteFileW(log_.c_str());
}

void MailStandIn::Fail(const std::string& call, unsigned long code) {
    SetEnvironmentVariableA("PANDREL_MAPI_FAIL", call.empty() ? nullptr : call.c_str());
    SetEnvironmentVariableA("PANDREL_MAPI_FAIL_CODE", code == 0 ? nullptr : std::to_string(code).c_str());
}

std::vector<std::string> MailStandIn::Calls() const {
    std::vector<std::string> calls;
    std::ifstream in{std::filesystem::path(log_)};
    for (std::string line; std::getline(in, line);) calls.push_back(line);
    return calls;
}

std::string MailStandIn::LastSend() const {
    std::string send;
    for (const std::string& call : Calls())
        if (call.rfind("SendMail|", 0) == 0 || call.rfind("SendMailW|", 0) == 0) send = call;
    return send;
}

std::vector<MailStandIn::SentFile> MailStandIn::LastSentFiles() const {
    const std::string send = LastSend();
    const UINT codePage = send.rfind("SendMailW|", 0) == 0 ? CP_UTF8 : CP_ACP;
    const auto wide = [codePage](const std::string& text) {
        std::wstring out(text.size(), L'\0');
        out.resize(static_cast<size_t>(MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()),
                                                           out.data(), static_cast<int>(out.size()))));
        return out;
    };
    // "position:path:name;" per file; the path holds a colon itself.
    std::vector<SentFile> files;
    std::istringstream list(send.substr(send.rfind('|') + 1));
    for (std::string file; std::getline(list, file, ';');) {
        const size_t first = file.find(':'), last = file.rfind(':');
        if (first == std::string::npos || last == first) continue;
        SentFile sent{std::stoul(file.substr(0, first)),
                      wide(file.substr(first + 1, last - first - 1)),
                      wide(file.substr(last + 1)),
                      {}};
        std::ifstream in(std::filesystem::path(sent.path), std::ios::binary);
        sent.content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        files.push_back(std::move(sent));
    }
    return files;
}

MailStandIn::NoMailProgram::NoMailProgram() : previous(ReadDefault(kClientsKey)) {
    WriteValue(kClientsKey, nullptr, L"");
}
MailStandIn::NoMailProgram::~NoMailProgram() { WriteValue(kClientsKey, nullptr, previous); }

}  // namespace platform::testkit
