#pragma once
// The modem dialogue of one dial: open the port, send the one command line, collect the
// answer until it holds "OK".
#include "phone-book/core/ModemPort.h"

#include <string>

namespace wendal {

class DialSession {
public:
    explicit DialSession(ModemPort& port) : port_(port) {}

    // Clears the collected answer, (re)opens the port and sends the command. On false the
    // port could not be used; it is closed again.
    bool Start(int comPort, const std::wstring& command);
    // A port event: collects what arrived. True once the answer holds "OK"; the port is then closed.
    bool OnComm();
    // The user gave up waiting.
    void Cancel();

    // Everything the modem sent since the start of the last dial, upper case.
    const std::wstring& ModemResponse() const { return response_; }

private:
    ModemPort& port_;
    std::wstring response_;
};

}  // namespace wendal
