#include "dragdrop-mailer/core/MailFailure.h"

#include <gtest/gtest.h>

using namespace nuvick;
using platform::mail::MailResult;
using platform::mail::MailStep;

namespace {

const wchar_t* StepName(MailStep step) {
    switch (step) {
    case MailStep::None: return L"None";
    case MailStep::NoMailProgram: return L"NoMailProgram";
    case MailStep::Logon: return L"Logon";
    case MailStep::Resolve: return L"Resolve";
    case MailStep::Send: return L"Send";
    case MailStep::AttachmentName: return L"AttachmentName";
    }
    return L"?";
}

TEST(MailFailure, EachFailedStepAndCodeHasItsWords) {
    const std::wstring attachmentName =
        L"Die Datei 'C:\\\u03A9datei.txt' kann nicht angeh\u00E4ngt werden: Das "
        L"Mail-Programm kann ihren Namen nicht lesen.\rDie Nachricht wurde nicht "
        L"gesendet.";
    const struct Case {
        MailResult result;
        std::wstring text;
    } cases[] = {
        {{MailStep::None, 0, {}}, L""},
        // The user cancelled the mail system's dialog: nothing to tell, whichever step it was.
        {{MailStep::Logon, MailResult::kUserAbort, {}}, L""},
        {{MailStep::Resolve, MailResult::kUserAbort, {}}, L""},
        {{MailStep::Send, MailResult::kUserAbort, {}}, L""},
        // Without a mail program there is no code of its own to show.
        {{MailStep::NoMailProgram, 2, {}},
         L"Auf diesem Rechner ist kein Mail-Programm eingerichtet.\rDie Nachricht kann nicht gesendet werden."},
        {{MailStep::Logon, 3, {}}, L"Die Anmeldung beim Mail-System ist fehlgeschlagen (Fehler 3)."},
        {{MailStep::Resolve, 14, {}}, L"Der Empf\u00E4nger ist dem Mail-System unbekannt (Fehler 14)."},
        {{MailStep::Resolve, 2, {}}, L"Der Empf\u00E4nger ist dem Mail-System unbekannt (Fehler 2)."},
        {{MailStep::Send, 2, {}}, L"Die Nachricht konnte nicht gesendet werden (Fehler 2)."},
        {{MailStep::Send, 10, {}}, L"Die Nachricht konnte nicht gesendet werden (Fehler 10)."},
        {{MailStep::Send, 11, {}}, L"Eine angeh\u00E4ngte Datei konnte nicht gelesen werden (Fehler 11)."},
        {{MailStep::Send, 12, {}}, L"Eine angeh\u00E4ngte Datei konnte nicht gelesen werden (Fehler 12)."},
        {{MailStep::Send, 13, {}}, L"Eine angeh\u00E4ngte Datei konnte nicht gelesen werden (Fehler 13)."},
        {{MailStep::Send, 14, {}}, L"Die Nachricht konnte nicht gesendet werden (Fehler 14)."},
        // The attachment codes name a file only when the send failed.
        {{MailStep::Logon, 11, {}}, L"Die Anmeldung beim Mail-System ist fehlgeschlagen (Fehler 11)."},
        {{MailStep::AttachmentName, 0, L"C:\\\u03A9datei.txt"}, attachmentName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            testing::PrintToString(std::wstring(StepName(c.result.failed)) + L" " + std::to_wstring(c.result.code)));
        EXPECT_EQ(MailFailureText(c.result), c.text);
    }
}

}  // namespace
