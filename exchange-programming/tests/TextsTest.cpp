#include "exchange-programming/core/Texts.h"

#include <gtest/gtest.h>

using namespace telvix;

namespace {

// Each composed text with the value it names; the case is the row's first column.
TEST(Texts, ComposedTexts) {
    const struct Case {
        const char* what;
        std::wstring text;
        std::wstring expected;
    } cases[] = {
        {"status line", StatusLineText(L"Modem-Reset"), L" Modem-Reset"},
        {"status line, empty", StatusLineText(L""), L" "},
        {"port missing", PortMissingMessage(3), L"Com-Port 3 ist nicht verf\u00fcgbar."},
        {"last answer", LastAnswerStatus(L"OK"), L"Letzte Modem-Antwort: \u00bbOK\u00ab"},
        {"last answer, empty line", LastAnswerStatus(L""), L"Letzte Modem-Antwort: \u00bb\u00ab"},
        {"debug line", DebugAnswerLine(L"09:05:07", L"ERROR"), L"09:05:07: \u00bbERROR\u00ab"},
        {"save question", SaveQuestion(L"Zentrale"),
         L"M\u00f6chten Sie die \u00c4nderungen im Skript 'Zentrale' sichern?"},
        {"save question, no name", SaveQuestion(L""), L"M\u00f6chten Sie die \u00c4nderungen im Skript '' sichern?"},
        {"script not stored", ScriptWriteFailed(L"Nacht"), L"Das Skript 'Nacht' konnte nicht gespeichert werden:\r"},
        {"line length", LineLenCaption(1), L"Linienl\u00e4nge: 1"},
        {"line length, longest", LineLenCaption(120), L"Linienl\u00e4nge: 120"},
        {"slowest speed", SpeedCaption(1), L"Modem-Speed: 110"},
        {"speed by default", SpeedCaption(4), L"Modem-Speed: 1200"},
        {"fastest speed", SpeedCaption(9), L"Modem-Speed: 28800"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected) << c.what;
}

}  // namespace
