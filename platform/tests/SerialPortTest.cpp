// The serial port against the simulated modem on a real COM port of the Wine prefix.
#include "platform/forms/Runtime.h"
#include "platform/serial/SerialPort.h"
#include "platform/testing/SimulatedModem.h"

#include <gtest/gtest.h>

#include <chrono>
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
        serial.SetCommPort(port);
        serial.SetSettings(L"1200,N,8,1");
        serial.SetInputLen(0);
        serial.SetHandshaking(comRTS);
        serial.SetOnComm([this] {
            Delivery d{serial.CommEvent(), {}};
            if (d.code == comEvReceive && serial.PortOpen()) d.bytes = serial.InputBytes();
            deliveries.push_back(d);
        });
        serial.SetPortOpen(true);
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
