#include "platform/serial/SerialPort.h"

#include "platform/forms/Runtime.h"

#include <cwctype>
#include <exception>
#include <optional>
#include <vector>

namespace platform {
namespace {

constexpr wchar_t kWindowClass[] = L"PandrelSerialPort";
constexpr UINT_PTR kPollTimer = 1;
constexpr UINT kCodePage = 1252;
constexpr DWORD kWriteTimeoutMs = 5000;

struct LineSettings {
    DWORD baud;
    BYTE parity, dataBits, stopBits;
};

std::vector<std::wstring> SplitCommas(const std::wstring& text) {
    std::vector<std::wstring> parts(1);
    for (wchar_t c : text) {
        if (c == L',')
            parts.emplace_back();
        else if (c != L' ')
            parts.back() += c;
    }
    return parts;
}

std::optional<LineSettings> ParseSettings(const std::wstring& text) {
    const auto parts = SplitCommas(text);
    if (parts.size() != 4 || parts[0].empty() || parts[0].size() > 7 || parts[2].size() != 1) return std::nullopt;
    for (wchar_t c : parts[0]) {
        if (c < L'0' || c > L'9') return std::nullopt;  // iswdigit also passes "²", which stoul refuses
    }
    LineSettings s{static_cast<DWORD>(std::stoul(parts[0])), NOPARITY, 8, ONESTOPBIT};
    if (parts[1].size() != 1) return std::nullopt;
    switch (std::towupper(parts[1][0])) {
    case L'N': s.parity = NOPARITY; break;
    case L'E': s.parity = EVENPARITY; break;
    case L'O': s.parity = ODDPARITY; break;
    case L'M': s.parity = MARKPARITY; break;
    case L'S': s.parity = SPACEPARITY; break;
    default: return std::nullopt;
    }
    if (parts[2][0] < L'4' || parts[2][0] > L'8') return std::nullopt;
    s.dataBits = static_cast<BYTE>(parts[2][0] - L'0');
    if (parts[3] == L"1")
        s.stopBits = ONESTOPBIT;
    else if (parts[3] == L"1.5")
        s.stopBits = ONE5STOPBITS;
    else if (parts[3] == L"2")
        s.stopBits = TWOSTOPBITS;
    else
        return std::nullopt;
    if (s.baud == 0) return std::nullopt;
    return s;
}

std::string Narrow(const std::wstring& text) {
    if (text.empty()) return {};
    const int n =
        WideCharToMultiByte(kCodePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(n, '\0');
    WideCharToMultiByte(kCodePage, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

std::wstring Widen(const std::string& bytes) {
    if (bytes.empty()) return {};
    const int n = MultiByteToWideChar(kCodePage, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring out(n, L'\0');
    MultiByteToWideChar(kCodePage, 0, bytes.data(), static_cast<int>(bytes.size()), out.data(), n);
    return out;
}

void RegisterWindowClass() {
    static const bool registered = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = DefWindowProcW;  // replaced per window by SetWindowLongPtr
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = kWindowClass;
        return RegisterClassExW(&wc) != 0;
    }();
    (void)registered;
}

std::string PortError(int port, const char* what) { return "COM" + std::to_string(port) + ": " + what; }

}  // namespace

SerialPort::SerialPort() {
    RegisterWindowClass();
    window_ =
        CreateWindowExW(0, kWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SerialPort::WindowProc));
}

SerialPort::~SerialPort() {
    Close();
    if (window_) DestroyWindow(window_);
}

void SerialPort::SetCommPort(int port) {
    if (PortOpen()) throw SerialPortError(port_, PortError(port_, "port is open"));
    if (port < 1 || port > 255) throw SerialPortError(port, PortError(port, "invalid port number"));
    port_ = port;
}

void SerialPort::SetSettings(const std::wstring& settings) {
    if (!ParseSettings(settings)) throw SerialPortError(port_, "invalid line settings");
    settings_ = settings;
}

void SerialPort::SetPortOpen(bool open) {
    if (!open) {
        Close();
        return;
    }
    if (PortOpen()) throw SerialPortError(port_, PortError(port_, "port already open"));
    const std::wstring device = L"\\\\.\\COM" + std::to_wstring(port_);
    HANDLE h = CreateFileW(device.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) throw SerialPortError(port_, PortError(port_, "port not available"));

    const LineSettings s = *ParseSettings(settings_);
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    GetCommState(h, &dcb);
    dcb.BaudRate = s.baud;
    dcb.ByteSize = s.dataBits;
    dcb.Parity = s.parity;
    dcb.StopBits = s.stopBits;
    dcb.fBinary = TRUE;
    dcb.fParity = s.parity != NOPARITY;
    const bool rts = handshaking_ == comRTS || handshaking_ == comRTSXOnXOff;
    const bool xon = handshaking_ == comXOnXoff || handshaking_ == comRTSXOnXOff;
    dcb.fOutxCtsFlow = rts;
    dcb.fRtsControl = rts ? RTS_CONTROL_HANDSHAKE : RTS_CONTROL_ENABLE;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fOutX = dcb.fInX = xon;
    // Reads return at once with what has arrived: the port is polled, never waited on
    // (under Wine, waiting for a comm event on a pseudo-terminal returns at once).
    // A write that the other side holds up (no CTS: a modem switched off) fails after twice
    // its time on the line and a few seconds more, instead of blocking the window for ever.
    const DWORD msPerByte = 2 * ((10000 + s.baud - 1) / s.baud);  // about ten bits per byte
    COMMTIMEOUTS timeouts{MAXDWORD, 0, 0, msPerByte, kWriteTimeoutMs};
    if (!SetCommState(h, &dcb) || !SetCommTimeouts(h, &timeouts)) {
        CloseHandle(h);
        throw SerialPortError(port_, PortError(port_, "line settings refused"));
    }
    PurgeComm(h, PURGE_RXCLEAR | PURGE_TXCLEAR);
    handle_ = h;
    received_.clear();
    failed_ = false;
    SetTimer(window_, kPollTimer, kPollMs, nullptr);
}

void SerialPort::Close() {
    if (!PortOpen()) return;
    KillTimer(window_, kPollTimer);
    CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
    received_.clear();
}

void SerialPort::Output(const std::wstring& text) { OutputBytes(Narrow(text)); }

void SerialPort::OutputBytes(const std::string& bytes) {
    if (!PortOpen()) throw SerialPortError(port_, PortError(port_, "port is not open"));
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        if (!WriteFile(handle_, bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &written, nullptr) ||
            written == 0) {
            throw SerialPortError(port_, PortError(port_, "write failed"));
        }
        done += written;
    }
}

std::wstring SerialPort::Input() { return Widen(InputBytes()); }

std::string SerialPort::InputBytes() {
    if (!PortOpen()) throw SerialPortError(port_, PortError(port_, "port is not open"));
    Poll();  // also what arrived since the last tick
    const size_t n = inputLen_ > 0 ? std::min(received_.size(), static_cast<size_t>(inputLen_)) : received_.size();
    std::string out = received_.substr(0, n);
    received_.erase(0, n);
    return out;
}

// Moves what the device holds into the receive buffer; marks the port failed when it cannot be read.
void SerialPort::Poll() {
    if (!PortOpen() || failed_) return;
    char buffer[1024];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(handle_, buffer, sizeof buffer, &got, nullptr)) {
            failed_ = true;  // the device went away (a pseudo-terminal whose other end closed)
            return;
        }
        if (got == 0) return;
        received_.append(buffer, got);
    }
}

void SerialPort::Raise(int code) {
    commEvent_ = code;
    inEvent_ = true;
    if (onComm_) onComm_();
    inEvent_ = false;
}

LRESULT CALLBACK SerialPort::WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* self = reinterpret_cast<SerialPort*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (msg != WM_TIMER || wp != kPollTimer || !self) return DefWindowProcW(hwnd, msg, wp, lp);
    // One event per tick at most; a handler that hands events on does not get a nested one.
    if (self->inEvent_ || !self->PortOpen()) return 0;
    const size_t before = self->received_.size();
    const bool wasFailed = self->failed_;
    // The port's window is an entry from the message loop like a form's: an error of the
    // OnComm handler gets the runtime's error box.
    try {
        self->Poll();
        if (self->failed_ && !wasFailed) {
            KillTimer(hwnd, kPollTimer);
            self->Raise(comEventBreak);
        } else if (self->received_.size() > before) {
            self->Raise(comEvReceive);
        }
    } catch (const std::exception& e) {
        self->inEvent_ = false;
        ReportRuntimeError(e.what());
    }
    return 0;
}

bool OpenSerialPort(SerialPort& port, int number, const std::wstring& settings, std::optional<int> handshaking) {
    try {
        port.SetCommPort(number);
        port.SetSettings(settings);
        port.SetInputLen(0);
        if (handshaking) port.SetHandshaking(*handshaking);
        port.SetPortOpen(true);
        return true;
    } catch (const SerialPortError&) {
        return false;
    }
}

}  // namespace platform
