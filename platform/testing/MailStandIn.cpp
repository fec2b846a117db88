#include "MailStandIn.h"

#include <windows.h>

#include <filesystem>
#include <fstream>

namespace platform::testkit {
namespace {

constexpr wchar_t kClientsKey[] = L"Software\\Clients\\Mail";
constexpr wchar_t kStandInName[] = L"Pandrel Stand-in Mail";

std::wstring ReadDefault(const wchar_t* key) {
    wchar_t value[512];
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, key, nullptr, RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS) return {};
    return value;
}

void WriteValue(const std::wstring& key, const wchar_t* name, const std::wstring& value) {
    RegSetKeyValueW(HKEY_LOCAL_MACHINE, key.c_str(), name, REG_SZ, value.c_str(),
                    static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

// The build names the DLL by its path on the build machine; Wine sees that machine under Z:.
std::wstring StandInDllPath() {
    std::wstring path = L"Z:";
    for (const char* p = PANDREL_MAPI_STAND_IN; *p; ++p) path += *p == '/' ? L'\\' : static_cast<wchar_t>(*p);
    return path;
}

}  // namespace

MailStandIn::MailStandIn() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    log_ = std::wstring(temp) + L"pandrel-mapi-" + std::to_wstring(GetCurrentProcessId()) + L".log";
    DeleteFileW(log_.c_str());
    previousClient_ = ReadDefault(kClientsKey);
    WriteValue(std::wstring(kClientsKey) + L"\\" + kStandInName, L"DLLPath", StandInDllPath());
    WriteValue(kClientsKey, nullptr, kStandInName);
    SetEnvironmentVariableW(L"PANDREL_MAPI_LOG", log_.c_str());
    SetEnvironmentVariableW(L"PANDREL_MAPI_FAIL", nullptr);
}

MailStandIn::~MailStandIn() {
    WriteValue(kClientsKey, nullptr, previousClient_);
    SetEnvironmentVariableW(L"PANDREL_MAPI_LOG", nullptr);
    SetEnvironmentVariableW(L"PANDREL_MAPI_FAIL", nullptr);
    DeleteFileW(log_.c_str());
}

void MailStandIn::Fail(const std::string& call) {
    SetEnvironmentVariableA("PANDREL_MAPI_FAIL", call.empty() ? nullptr : call.c_str());
}

std::vector<std::string> MailStandIn::Calls() const {
    std::vector<std::string> calls;
    std::ifstream in{std::filesystem::path(log_)};
    for (std::string line; std::getline(in, line);) calls.push_back(line);
    return calls;
}

MailStandIn::NoMailProgram::NoMailProgram() : previous(ReadDefault(kClientsKey)) { WriteValue(kClientsKey, nullptr, L""); }
MailStandIn::NoMailProgram::~NoMailProgram() { WriteValue(kClientsKey, nullptr, previous); }

}  // namespace platform::testkit
