#include "phone-book/core/Entry.h"
#include "phone-book/core/NumberBuilding.h"

#include <gtest/gtest.h>

using namespace wendal;

TEST(NumberBuilding, CommandAndLabel) {
    struct Case {
        const char* what;
        Settings settings;
        const wchar_t* number;
        int zeroFlag;
        const wchar_t* command;  // between the leading and the trailing CR
        const wchar_t* label;
    };
    auto with = [](auto change) {
        Settings s;
        s.dialMode = 0;
        change(s);
        return s;
    };
    const Settings tone = with([](Settings&) {});
    const Case cases[] = {
        {"national, zero flag on", tone, L"49 89 123 456", 1, L"ATDT089 123 456;H0", L"T089 123 456"},
        {"national, zero flag off", tone, L"49 89 123 456", 0, L"ATDT89 123 456;H0", L"T89 123 456"},
        {"pulse with outside-line prefix", with([](Settings& s) {
             s.dialMode = 1;
             s.outsideLinePrefix = L"0";
         }),
         L"49 89 123 456", 1, L"ATDP0089 123 456;H0", L"P0089 123 456"},
        {"foreign number", tone, L"41 1 234 567", 1, L"ATDT0041 1 234 567;H0", L"T0041 1 234 567"},
        {"extra commands and forwarding", with([](Settings& s) {
             s.extraModemCommands = L"X3";
             s.forwardAfterDial = 1;
             s.forwardNumber = L"22";
         }),
         L"49 89 123 456", 1, L"ATX3DT089 123 456;D!,22;H0", L"T089 123 456;D!,22"},
        {"forwarding to an empty number", with([](Settings& s) { s.forwardAfterDial = 1; }), L"49 89 1", 0,
         L"ATDT89 1;D!,;H0", L"T89 1;D!,"},
        {"forward number kept while forwarding is off", with([](Settings& s) { s.forwardNumber = L"22"; }), L"49 89 1",
         0, L"ATDT89 1;H0", L"T89 1"},
        {"empty own country code dials everything abroad", with([](Settings& s) { s.ownCountryCode.clear(); }),
         L"49 89 1", 1, L"ATDT0049 89 1;H0", L"T0049 89 1"},
        {"country code without a blank after it", tone, L"4930123", 1, L"ATDT030123;H0", L"T030123"},
        {"other international prefix", with([](Settings& s) { s.internationalPrefix = L"011"; }), L"1 212 5", 1,
         L"ATDT0111 212 5;H0", L"T0111 212 5"},
        {"three-digit own country code", with([](Settings& s) { s.ownCountryCode = L"353"; }), L"353 1 234", 1,
         L"ATDT01 234;H0", L"T01 234"},
        {"number that is only the country code", tone, L"49", 1, L"ATDT0;H0", L"T0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DialNumber dial = BuildDialNumber(c.settings, MakeEntry(L"Name", c.number, c.zeroFlag));
        EXPECT_EQ(DialCommand(c.settings, dial), std::wstring(L"\r") + c.command + L"\r");
        EXPECT_EQ(dial.Label(), c.label);
    }
}
