// The test kit's message-box script: a box the test did not expect fails it.
#include "platform/forms/MsgBox.h"
#include "platform/testing/TestSupport.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace platform;

TEST(MsgBoxScript, ABoxBeyondTheQueueFailsTheTestAndIsCancelled) {
    testkit::MsgBoxScript boxes;
    boxes.Then(vbNo).Then(vbOK);
    EXPECT_EQ(MsgBox(L"Speichern?", vbYesNo), vbNo);
    EXPECT_EQ(MsgBox(L"Fertig", vbOKOnly), vbOK);
    int answer = 0;
    EXPECT_NONFATAL_FAILURE(answer = MsgBox(L"Wirklich beenden?", vbYesNo),
                            "message box beyond the script: L\"Wirklich beenden?\"");
    EXPECT_EQ(answer, vbCancel);
    ASSERT_EQ(boxes.Calls().size(), 3u);  // the unexpected box is recorded too
    EXPECT_EQ(boxes.Calls()[2].prompt, L"Wirklich beenden?");
}

TEST(MsgBoxScript, AnEmptyScriptExpectsNoBox) {
    testkit::MsgBoxScript boxes;
    EXPECT_NONFATAL_FAILURE(MsgBox(L"Fertig", vbOKOnly), "message box beyond the script: L\"Fertig\"");
}

TEST(MsgBoxScript, OtherwiseAnswersEveryBoxAfterTheQueue) {
    testkit::MsgBoxScript boxes;
    boxes.Then(vbYes).Otherwise(vbNo);
    EXPECT_EQ(MsgBox(L"1", vbYesNo), vbYes);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(MsgBox(L"weiter", vbYesNo), vbNo);
    EXPECT_EQ(boxes.Calls().size(), 4u);
}

TEST(MsgBoxScript, AtItsEndTheTestMainsDefaultFailsAgain) {
    {
        testkit::MsgBoxScript boxes;
        boxes.Otherwise(vbOK);
    }
    EXPECT_NONFATAL_FAILURE(MsgBox(L"danach", vbOKOnly), "unexpected message box: L\"danach\"");
}
