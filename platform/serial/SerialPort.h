#pragma once
// A serial port with the members of the old serial-port control: port number, line settings,
// receive length, handshaking, open and close, output, input and a receive event.
// The event is delivered through the thread's message loop (a hidden window polls the port),
// so it also arrives while a handler hands pending events on.
#include <windows.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace platform {

// CommEvent codes: 2 is "characters received"; 1000 and upward are errors (1004 a framing error).
enum CommEventCode : int {
    comEvReceive = 2,
    comEventBreak = 1001,
    comEventCTSTO = 1002,
    comEventDSRTO = 1003,
    comEventFrame = 1004,
    comEventOverrun = 1006,
    comEventCDTO = 1007,
    comEventRxOver = 1008,
    comEventRxParity = 1009,
    comEventTxFull = 1010,
    comEventDCB = 1011,
};

enum Handshaking : int { comNone = 0, comXOnXoff = 1, comRTS = 2, comRTSXOnXOff = 3 };

// Raised by SetPortOpen(true) when the port is missing, busy or refuses the line settings,
// and by the members that need an open port.
class SerialPortError : public std::runtime_error {
public:
    SerialPortError(int port, const std::string& what) : std::runtime_error(what), port_(port) {}
    int Port() const { return port_; }

private:
    int port_;
};

class SerialPort {
public:
    SerialPort();
    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    int CommPort() const { return port_; }
    void SetCommPort(int port);  // 1 to 4 and beyond: COM1, COM2, ...
    const std::wstring& Settings() const { return settings_; }
    // "speed,parity,data bits,stop bits", e.g. "9600,N,8,1"; parity N, E, O, M or S in any case.
    void SetSettings(const std::wstring& settings);
    int InputLen() const { return inputLen_; }
    void SetInputLen(int length) { inputLen_ = length; }  // 0: Input returns everything
    int Handshaking() const { return handshaking_; }
    void SetHandshaking(int mode) { handshaking_ = mode; }

    bool PortOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    void SetPortOpen(bool open);

    // Sends the text as Windows-1252 bytes, unchanged (no line end is added); raises
    // SerialPortError when the other side takes nothing for too long.
    void Output(const std::wstring& text);
    void OutputBytes(const std::string& bytes);
    // The characters received and not yet fetched (at most InputLen of them when it is not 0).
    std::wstring Input();
    std::string InputBytes();

    // The code of the event being handled (CommEventCode).
    int CommEvent() const { return commEvent_; }
    // The receive event: called on the thread that created the port, from its message loop.
    void SetOnComm(std::function<void()> handler) { onComm_ = std::move(handler); }

    // How often the port is looked at while open.
    static constexpr UINT kPollMs = 10;

private:
    static LRESULT CALLBACK WindowProc(HWND, UINT, WPARAM, LPARAM);
    void Poll();
    void Raise(int code);
    void Close();

    HWND window_ = nullptr;
    HANDLE handle_ = INVALID_HANDLE_VALUE;
    int port_ = 1;
    std::wstring settings_ = L"9600,N,8,1";
    int inputLen_ = 0;
    int handshaking_ = comNone;
    int commEvent_ = 0;
    std::string received_;
    bool inEvent_ = false;
    bool failed_ = false;  // an error event was raised; no more polling until reopened
    std::function<void()> onComm_;
};

// Opens a closed port as the modem programs do: the port number, the line settings, every
// received character per read (InputLen 0) and, where given, the handshaking (a probe leaves it
// as it is), then PortOpen. False when the number or the settings are refused or the port is
// missing, busy or already open: nothing was opened, and the caller says so in its own words.
bool OpenSerialPort(SerialPort& port, int number, const std::wstring& settings,
                    std::optional<int> handshaking = std::nullopt);

}  // namespace platform
