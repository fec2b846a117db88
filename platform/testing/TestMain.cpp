// main() of the Windows tests: the runtime's services set up as a program has them, and a
// message-box responder that fails the test on any box the test did not script.
#include "MsgBox.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    OleInitialize(nullptr);
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&icc);
    platform::SetMsgBoxResponder([](const platform::MsgBoxCall& call) {
        ADD_FAILURE() << "unexpected message box: " << testing::PrintToString(call.prompt);
        return static_cast<int>(platform::vbCancel);
    });
    const int rc = RUN_ALL_TESTS();
    OleUninitialize();
    return rc;
}
