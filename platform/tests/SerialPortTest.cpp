// The serial port against the simulated modem on a real COM port of the Wine prefix.
#include "platform/forms/Runtime.h"
#include "platform/serial/SerialPort.h"
#include "platform/testing/SimulatedModem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

using namespace platform;
using platform::testing::ModemRule;
using platform::testing::ModemScenario;
using platform::testing::SimulatedModem;

namespace {

constexpr int kModemPort = 3;

struct Delivery {
    int code;
    std::string bytes;
};

// Opens the port the way the modem programs do and records every event with what it fetched.
class SerialPortTest : public ::testing::Test {
protected:
    void Open(int port = kModemPort) {
        serial.SetOnComm([this] {
            Delivery d{serial.CommEvent(), {}};
            if (d.code == comEvReceive && serial.PortOpen()) d.bytes = serial.InputBytes();
            deliveries.push_back(d);
        });
        ASSERT_TRUE(OpenSerialPort(serial, port, L"1200,N,8,1", comRTS));
    }
    // Hands events on until the received bytes contain text or an error event came.
    std::string PumpUntil(const std::string& text, int timeoutMs = 5000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < end) {
            DoEvents();
            if (All().find(text) != std::string::npos || ErrorSeen()) break;
            Sleep(5);
        }
        return All();
    }
    std::string All() const {
        std::string all;
        for (const auto& d : deliveries) all += d.bytes;
        return all;
    }
    bool ErrorSeen() const {
        for (const auto& d : deliveries) {
            if (d.code >= 1000) return true;
        }
        return false;
    }
    SerialPort serial;
    std::vector<Delivery> deliveries;
};

TEST_F(SerialPortTest, SendsTheCommandAndDeliversTheAnswerThroughTheMessageLoop) {
    SimulatedModem modem(kModemPort, ModemScenario{false, {}});
    Open();
    serial.Output(L"ATZ\r");
    EXPECT_EQ(PumpUntil("OK\r\n"), "\r\nOK\r\n");
    EXPECT_TRUE(modem.WaitReceived("ATZ\r"));
    EXPECT_EQ(modem.Received(), "ATZ\r");
    for (const auto& d : deliveries) EXPECT_EQ(d.code, comEvReceive);
    serial.SetPortOpen(false);
    EXPECT_FALSE(serial.PortOpen());
}

TEST_F(SerialPortTest, AnAnswerSplitOverTwoWritesArrivesInTwoEvents) {
    SimulatedModem modem(kModemPort, {false, {ModemRule::Split("^AT", {"\r\nO", "K\r\n"}, 300)}});
    Open();
    serial.Output(L"AT\r");
    EXPECT_EQ(PumpUntil("OK\r\n"), "\r\nOK\r\n");
    EXPECT_GE(deliveries.size(), 2u);
}

TEST_F(SerialPortTest, EchoAndCodePage) {
    SimulatedModem modem(kModemPort);  // echo on
    Open();
    serial.Output(L"ATDT\u00c4;\r");  // A-umlaut: one byte in Windows-1252
    EXPECT_EQ(PumpUntil("OK\r\n"), "ATDT\xc4;\r\r\nOK\r\n");
    EXPECT_EQ(modem.Received(), "ATDT\xc4;\r");
}

TEST_F(SerialPortTest, WritingToAModemThatHasGoneFails) {
    SimulatedModem modem(kModemPort, {false, {ModemRule::Answer("ATH", "HANGUP")}});
    Open();
    serial.Output(L"ATH\r");
    ASSERT_TRUE(modem.WaitReceived("ATH\r"));
    modem.Stop();
    EXPECT_THROW(serial.Output(L"AT\r"), SerialPortError);
}

TEST_F(SerialPortTest, AMissingPortCannotBeOpened) {
    platform::testing::MapMissingPort(4);
    serial.SetCommPort(4);
    EXPECT_THROW(serial.SetPortOpen(true), SerialPortError);
    EXPECT_FALSE(serial.PortOpen());
    EXPECT_THROW(serial.Output(L"AT\r"), SerialPortError);
}

// The one way the programs open the port: its members set, then opened; a port that cannot be
// opened is said by false, not by an error that the caller has to trap.
TEST(SerialPortOpening, SetsTheLineUpOrSaysItFailed) {
    SimulatedModem modem(kModemPort, ModemScenario{false, {}});
    platform::testing::MapMissingPort(4);
    const struct {
        const char* name;
        int port;
        const wchar_t* settings;
        std::optional<int> handshaking;
        bool opened;
        int portAfter, handshakingAfter;
        const wchar_t* settingsAfter;
    } cases[] = {
        {"the modem's port", kModemPort, L"300,n,8,1", comRTS, true, kModemPort, comRTS, L"300,n,8,1"},
        {"a probe leaves the handshaking", kModemPort, L"1200,N,8,1", std::nullopt, true, kModemPort, comXOnXoff,
         L"1200,N,8,1"},
        {"a missing port", 4, L"300,n,8,1", comRTS, false, 4, comRTS, L"300,n,8,1"},
        {"no such port number", 0, L"300,n,8,1", comRTS, false, 1, comXOnXoff, L"9600,N,8,1"},
        {"refused line settings", kModemPort, L"300,n,9,1", comRTS, false, kModemPort, comXOnXoff, L"9600,N,8,1"},
    };
    int sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SerialPort port;
        port.SetInputLen(5);
        port.SetHandshaking(comXOnXoff);
        EXPECT_EQ(OpenSerialPort(port, c.port, c.settings, c.handshaking), c.opened);
        EXPECT_EQ(port.PortOpen(), c.opened);
        EXPECT_EQ(port.CommPort(), c.portAfter);
        EXPECT_EQ(port.Settings(), c.settingsAfter);
        EXPECT_EQ(port.Handshaking(), c.handshakingAfter);
        if (c.opened) {
            EXPECT_EQ(port.InputLen(), 0) << "every received character per read";
            const std::string command = "ATS0=" + std::to_string(++sent) + "\r";
            port.OutputBytes(command);
            EXPECT_TRUE(modem.WaitReceived(command));
            // A port already open is not opened again, and stays open.
            EXPECT_FALSE(OpenSerialPort(port, c.port, c.settings, c.handshaking));
            EXPECT_TRUE(port.PortOpen());
        }
    }
}

TEST(SerialPortSettings, LineSettingsAreChecked) {
    SerialPort serial;
    for (const wchar_t* good : {L"9600,N,8,1", L"300,n,8,1", L"28800,E,7,2", L"110,o,8,1.5"}) {
        EXPECT_NO_THROW(serial.SetSettings(good)) << ::testing::PrintToString(std::wstring(good));
    }
    for (const wchar_t* bad :
         {L"", L"9600", L"9600,X,8,1", L"9600,N,9,1", L"9600,N,8,3", L"fast,N,8,1", L"0,N,8,1", L"\u00B2,N,8,1"}) {
        EXPECT_THROW(serial.SetSettings(bad), SerialPortError) << ::testing::PrintToString(std::wstring(bad));
    }
    EXPECT_EQ(serial.Settings(), L"110,o,8,1.5");
}

}  // namespace
