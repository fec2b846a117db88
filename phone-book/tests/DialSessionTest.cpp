#include "phone-book/core/DialSession.h"

#include <gtest/gtest.h>

#include <deque>

using namespace wendal;

namespace {

class FakePort : public ModemPort {
public:
    bool available = true;
    bool outputFails = false;
    bool open = false;
    int openedPort = 0;
    int opens = 0, closes = 0;
    std::string sent;
    std::deque<std::string> answers;

    bool IsOpen() const override { return open; }
    bool Open(int comPort) override {
        openedPort = comPort;
        if (!available) return false;
        ++opens;
        return open = true;
    }
    void Close() override {
        ++closes;
        open = false;
    }
    bool Output(const std::string& bytes) override {
        if (outputFails) return false;
        sent += bytes;
        return true;
    }
    std::string Input() override {
        if (answers.empty()) return {};
        std::string a = answers.front();
        answers.pop_front();
        return a;
    }
};

}  // namespace

TEST(DialSession, SendsTheCommandAndEndsAtOkSplitOverTwoReads) {
    FakePort port;
    DialSession dial(port);
    ASSERT_TRUE(dial.Start(2, L"\rATDT089;H0\r"));
    EXPECT_EQ(port.openedPort, 2);
    EXPECT_EQ(port.sent, "\rATDT089;H0\r");
    port.answers = {"\r\nO", "k\r\n"};
    EXPECT_FALSE(dial.OnComm());
    EXPECT_TRUE(port.open);
    EXPECT_TRUE(dial.OnComm());
    EXPECT_FALSE(port.open);
    EXPECT_EQ(dial.ModemResponse(), L"\r\nOK\r\n");
    EXPECT_FALSE(dial.OnComm());  // a late event on the closed port does nothing
}

TEST(DialSession, EchoIsCollectedInUpperCase) {
    FakePort port;
    DialSession dial(port);
    ASSERT_TRUE(dial.Start(1, L"\ratdt1;h0\r"));
    port.answers = {"atdt1;h0\r", "\r\nNO DIALTONE\r\n"};
    EXPECT_FALSE(dial.OnComm());
    EXPECT_FALSE(dial.OnComm());
    EXPECT_EQ(dial.ModemResponse(), L"ATDT1;H0\r\r\nNO DIALTONE\r\n");
    dial.Cancel();
    EXPECT_FALSE(port.open);
}

TEST(DialSession, StartClearsTheAnswerAndReopensAnOpenPort) {
    FakePort port;
    DialSession dial(port);
    ASSERT_TRUE(dial.Start(1, L"\rAT\r"));
    port.answers = {"BUSY"};
    dial.OnComm();
    ASSERT_TRUE(dial.Start(1, L"\rAT\r"));
    EXPECT_EQ(port.closes, 1);
    EXPECT_EQ(port.opens, 2);
    EXPECT_EQ(dial.ModemResponse(), L"");
}

TEST(DialSession, UnusablePortIsClosedAgain) {
    FakePort missing;
    missing.available = false;
    EXPECT_FALSE(DialSession(missing).Start(3, L"\rAT\r"));
    EXPECT_EQ(missing.openedPort, 3);

    FakePort broken;
    broken.outputFails = true;
    EXPECT_FALSE(DialSession(broken).Start(1, L"\rAT\r"));
    EXPECT_FALSE(broken.open);
}
