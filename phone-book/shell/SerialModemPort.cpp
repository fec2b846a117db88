#include "phone-book/shell/SerialModemPort.h"

namespace wendal {

bool SerialModemPort::Open(int comPort) {
    try {
        comm_.SetCommPort(comPort);
        comm_.SetSettings(L"300,n,8,1");
        comm_.SetInputLen(0);
        comm_.SetHandshaking(platform::comRTS);
        comm_.SetPortOpen(true);
        return true;
    } catch (const std::exception&) {
        return false;
    }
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
