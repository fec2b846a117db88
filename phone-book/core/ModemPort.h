#pragma once
// The serial port as the dialling uses it; the shell wraps the real port, tests fake it.
#include <string>

namespace wendal {

class ModemPort {
public:
    virtual ~ModemPort() = default;
    virtual bool IsOpen() const = 0;
    // Sets the port up ("300,n,8,1", all received characters per read, RTS/CTS) and opens it;
    // false when the port is missing, busy or cannot be set.
    virtual bool Open(int comPort) = 0;
    virtual void Close() = 0;
    virtual bool Output(const std::string& bytes) = 0;
    // Everything received since the last read.
    virtual std::string Input() = 0;
};

}  // namespace wendal
