#pragma once
// The dialling's view of the serial port: 300 baud, 8N1, RTS/CTS, everything per read.
#include "phone-book/core/ModemPort.h"
#include "platform/serial/SerialPort.h"

namespace wendal {

class SerialModemPort : public ModemPort {
public:
    explicit SerialModemPort(platform::SerialPort& comm) : comm_(comm) {}
    bool IsOpen() const override { return comm_.PortOpen(); }
    bool Open(int comPort) override;
    void Close() override;
    bool Output(const std::string& bytes) override;
    std::string Input() override;

private:
    platform::SerialPort& comm_;
};

}  // namespace wendal
