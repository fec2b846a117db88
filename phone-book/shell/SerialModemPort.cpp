#include "phone-book/shell/SerialModemPort.h"

namespace wendal {

bool SerialModemPort::Open(int comPort) {
    return platform::OpenSerialPort(comm_, comPort, L"300,n,8,1", platform::comRTS);
}

void SerialModemPort::Close() {
    try {
        comm_.SetPortOpen(false);
    } catch (const std::exception&) {}
}

bool SerialModemPort::Output(const std::string& bytes) {
    try {
        comm_.OutputBytes(bytes);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::string SerialModemPort::Input() {
    try {
        return comm_.InputBytes();
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace wendal
