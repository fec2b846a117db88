#pragma once
// A simulated Hayes modem for the Windows tests: tools/modem-sim.py runs natively on a
// pseudo-terminal that is mapped to a COM port of the Wine prefix while it runs.
//
//   using platform::testing::ModemRule;
//   platform::testing::SimulatedModem modem(3, {false, {ModemRule::Answer("^ATD", "BUSY")}});
//   ... open COM3, write "ATDT123;\r" ...
//   modem.WaitReceived("ATDT123;\r");
//   EXPECT_EQ(modem.Received(), "...every byte the port got...");
//
// Tests that use COM ports must not run in parallel with each other: give them the CTest
// property RESOURCE_LOCK pandrel_com_ports.
#include <string>
#include <vector>

namespace platform::testing {

struct ModemRule {
    std::string match;                // regular expression on the command line (upper case, without CR)
    std::string reply = "OK";         // OK, ERROR, BUSY, SILENCE, HANGUP; ignored when chunks are given
    std::vector<std::string> chunks;  // raw bytes sent as they stand, one write each
    int gapMs = 100;                  // pause between chunks
    int times = -1;                   // how often the rule applies; -1: always
    bool hangUp = false;              // the modem goes away after its reply: later writes fail

    static ModemRule Answer(std::string match, std::string reply, int times = -1) {
        return {std::move(match), std::move(reply), {}, 100, times, false};
    }
    static ModemRule Split(std::string match, std::vector<std::string> chunks, int gapMs = 100, int times = -1) {
        return {std::move(match), "", std::move(chunks), gapMs, times, false};
    }
    static ModemRule AnswerThenHangUp(std::string match, std::string reply) {
        return {std::move(match), std::move(reply), {}, 100, -1, true};
    }
};

struct ModemScenario {
    bool echo = true;                 // switched by E0 and E1 as a modem does
    std::vector<ModemRule> rules;     // the first that matches answers
    std::string defaultReply = "OK";  // for a command line no rule matches; a line that does not
                                      // begin with AT gets no answer, as from a real modem
};

class SimulatedModem {
public:
    // Starts the modem and maps COM<port> to it; throws std::runtime_error when it does not start.
    explicit SimulatedModem(int port, const ModemScenario& scenario = {});
    ~SimulatedModem();
    SimulatedModem(const SimulatedModem&) = delete;
    SimulatedModem& operator=(const SimulatedModem&) = delete;

    // Every byte the modem has received so far.
    std::string Received() const;
    // Waits until the received bytes end with (or contain) text; false after the timeout.
    bool WaitReceived(const std::string& text, int timeoutMs = 10000) const;
    // Ends the modem (the port then reads as hung up); Received stays readable.
    void Stop();

private:
    std::wstring dir_;     // work folder, Windows path
    std::string unixDir_;  // the same folder for the native side
    bool stopped_ = false;
};

// Points COM<port> at a device that does not exist, so opening it fails.
void MapMissingPort(int port);

// Runs a native (Linux) command line from the Windows test and waits for it.
void RunNative(const std::wstring& commandLine);

}  // namespace platform::testing
