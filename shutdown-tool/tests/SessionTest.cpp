#include "shutdown-tool/core/Session.h"
#include "shutdown-tool/core/Texts.h"

#include <gtest/gtest.h>

using namespace halden;

namespace {

struct SwitchCase {
    const wchar_t* commandLine;
    const wchar_t* converted;
    int mode;  // -1: unknown
};

TEST(StartSwitches, LookedUpTrimmedAndUpperCased) {
    const SwitchCase cases[] = {
        {L"/ENDE", L"/ENDE", 1},
        {L"/NEUSTART", L"/NEUSTART", 2},
        {L"/NEUANMELDUNG", L"/NEUANMELDUNG", 0},
        {L"/ENDE!", L"/ENDE!", 5},
        {L"/NEUSTART!", L"/NEUSTART!", 6},
        {L"/NEUANMELDUNG!", L"/NEUANMELDUNG!", 4},
        {L"  /ende!  ", L"/ENDE!", 5},
        {L"/NeuStart", L"/NEUSTART", 2},
        {L"", L"", -1},
        {L"   ", L"", -1},
        {L"/ENDE !", L"/ENDE !", -1},
        {L"/ENDE /NEUSTART", L"/ENDE /NEUSTART", -1},
        {L"ENDE", L"ENDE", -1},
        {L"/ende!!", L"/ENDE!!", -1},
        {L"\t/ENDE", L"\t/ENDE", -1},  // only blanks are trimmed
    };
    for (const auto& c : cases) {
        const StartSwitch s = ReadStartSwitch(c.commandLine);
        EXPECT_EQ(s.converted, c.converted) << "command line: " << testing::PrintToString(std::wstring(c.commandLine));
        EXPECT_EQ(s.mode ? static_cast<int>(*s.mode) : -1, c.mode)
            << "command line: " << testing::PrintToString(std::wstring(c.commandLine));
    }
}

TEST(StartSwitches, ForceFlagIsAddedToEveryMode) {
    for (unsigned mode : {kLogOff, kShutdown, kRestart}) {
        EXPECT_EQ(SessionFlags(mode, false), mode);
        EXPECT_EQ(SessionFlags(mode, true), mode + 4);
    }
}

TEST(Texts, UnknownSwitchQuotesTheConvertedLine) {
    EXPECT_EQ(UnknownSwitchMessage(L"/ENDE !"), L"'/ENDE !' ist ein unbekannter Startparameter.");
}

TEST(Texts, HelpTextByteForByte) {
    EXPECT_EQ(HelpText(),
              L"Ein Minitool zum handlichen Beenden oder Neustarten von Windows 95\r"
              L"\r"
              L"Ein einfacher Mausklick links zeigt diesem Hilfetext und\r"
              L"ein einfacher Mausklick rechts zeigt das Kontext-Men\u00FC.\r"
              L"Ein doppelter Mausklick links beendet Windows,\r"
              L"ein doppelter Mausklick rechts startet Windows erneut.\r"
              L"\r"
              L"Weitere Optionen sind \u00FCber das Kontext-Men\u00FC erreichbar.\r"
              L"So k\u00F6nnen besonders st\u00F6rrische Applikationen \u00FCber\r"
              L"den Men\u00FCpunkt 'Ende erzwingen' aus dem Speicher\r"
              L"geworfen werden.\r"
              L"\r"
              L"F\u00FCr den Einsatz in Batch-Dateien kann das Tool mit\r"
              L"entsprechenden Startparametern aufgerufen werden:\r"
              L"Halden /ENDE beendet Windows\r"
              L"Halden /NEUSTART startet Windows neu\r"
              L"Halden /NEUANMELDUNG beendet alle Applikationen\r"
              L"und zeigt den Log-On-Dialog f\u00FCr eine Neuanmeldung\r"
              L"Wird dem Parameter ein !-Zeichen angeh\u00E4ngt (bsw. /ENDE!),\r"
              L"so wird das Kommando zwangsweise ausgef\u00FChrt.");
}

}  // namespace
