#include "platform/testing/SimulatedModem.h"

#include "platform/testing/UiDriver.h"

#include <windows.h>

#include <sstream>
#include <stdexcept>

#ifndef PANDREL_MODEM_SIM
#error "PANDREL_MODEM_SIM must name tools/modem-sim.py"
#endif

namespace platform::testing {
namespace {

constexpr int kStartTimeoutMs = 15000;
constexpr int kStopTimeoutMs = 5000;

std::wstring Widen(const std::string& s) { return std::wstring(s.begin(), s.end()); }

// Wine's own conversion of a Windows path into the native one.
std::string UnixPath(const std::wstring& path) {
    using Fn = char* (*)(const wchar_t*);
    static const auto fn = reinterpret_cast<Fn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!fn) throw std::runtime_error("not running under Wine");
    char* unix = fn(path.c_str());
    if (!unix) throw std::runtime_error("no native path");
    std::string out = unix;
    HeapFree(GetProcessHeap(), 0, unix);
    return out;
}

std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7f) {
            char buf[8];
            snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string ScenarioJson(int port, const ModemScenario& s) {
    std::ostringstream j;
    j << "{\"port\": " << port << ", \"echo\": " << (s.echo ? "true" : "false")
      << ", \"default\": " << Quote(s.defaultReply) << ", \"rules\": [";
    for (size_t i = 0; i < s.rules.size(); ++i) {
        const ModemRule& r = s.rules[i];
        j << (i ? ", " : "") << "{\"match\": " << Quote(r.match) << ", \"gap_ms\": " << r.gapMs;
        if (r.times >= 0) j << ", \"times\": " << r.times;
        if (r.hangUp) j << ", \"hang_up\": true";
        j << ", \"reply\": ";
        if (r.chunks.empty()) {
            j << Quote(r.reply);
        } else {
            j << "[";
            for (size_t k = 0; k < r.chunks.size(); ++k) j << (k ? ", " : "") << Quote(r.chunks[k]);
            j << "]";
        }
        j << "}";
    }
    j << "]}";
    return j.str();
}

void WriteFile(const std::wstring& path, const std::string& bytes) {
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot write a modem file");
    DWORD written = 0;
    ::WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(h);
}

std::string ReadFile(const std::wstring& path) {
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return {};
    std::string out;
    char buffer[4096];
    DWORD got = 0;
    while (::ReadFile(h, buffer, sizeof buffer, &got, nullptr) && got > 0) out.append(buffer, got);
    CloseHandle(h);
    return out;
}

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

bool WaitFor(const std::wstring& path, int timeoutMs) {
    return testkit::WaitFor([&] { return Exists(path); }, std::chrono::milliseconds(timeoutMs));
}

std::wstring NewWorkDir() {
    static int counter = 0;
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring dir = std::wstring(temp) + L"pandrel-modem-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                             std::to_wstring(++counter);
    CreateDirectoryW(dir.c_str(), nullptr);
    return dir;
}

void Launch(const std::wstring& commandLine, bool wait) {
    // Its output goes nowhere: a child holding the test's output pipe would keep ctest waiting.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE nul = CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                             OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = si.hStdOutput = si.hStdError = nul;
    PROCESS_INFORMATION pi{};
    std::wstring line = commandLine;
    const BOOL started = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
    CloseHandle(nul);
    if (!started) throw std::runtime_error("cannot start a native program");
    if (wait) WaitForSingleObject(pi.hProcess, kStartTimeoutMs);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
}

std::wstring SimCommand(const std::string& args) {
    return Widen("/usr/bin/python3 " + Quote(PANDREL_MODEM_SIM) + " " + args);
}

}  // namespace

SimulatedModem::SimulatedModem(int port, const ModemScenario& scenario) : dir_(NewWorkDir()) {
    unixDir_ = UnixPath(dir_);
    WriteFile(dir_ + L"\\scenario.json", ScenarioJson(port, scenario));
    Launch(SimCommand(Quote(unixDir_)), false);
    if (!WaitFor(dir_ + L"\\ready", kStartTimeoutMs)) throw std::runtime_error("the simulated modem did not start");
}

SimulatedModem::~SimulatedModem() {
    Stop();
    for (const wchar_t* f : {L"scenario.json", L"ready", L"received.bin", L"stop", L"done"}) {
        DeleteFileW((dir_ + L"\\" + f).c_str());
    }
    RemoveDirectoryW(dir_.c_str());
}

std::string SimulatedModem::Received() const { return ReadFile(dir_ + L"\\received.bin"); }

bool SimulatedModem::WaitReceived(const std::string& text, int timeoutMs) const {
    return testkit::WaitFor([&] { return Received().find(text) != std::string::npos; },
                            std::chrono::milliseconds(timeoutMs));
}

void SimulatedModem::Stop() {
    if (stopped_) return;
    stopped_ = true;
    WriteFile(dir_ + L"\\stop", "\n");
    WaitFor(dir_ + L"\\done", kStopTimeoutMs);
}

void MapMissingPort(int port) { RunNative(SimCommand("--unmap " + std::to_string(port))); }

void RunNative(const std::wstring& commandLine) { Launch(commandLine, true); }

}  // namespace platform::testing
