// main() of the Windows tests: the runtime set up as a program has it, and a message-box
// responder that fails the test on any box the test did not script; save dialogs and input
// boxes likewise.
#include "platform/dialogs/FileDialog.h"
#include "platform/dialogs/InputBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Runtime.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    platform::InitRuntime(L"Test");
    platform::Form::SetStrictBindings(true);  // a binding that misses its control fails the test
    platform::SetMsgBoxResponder([](const platform::MsgBoxCall& call) {
        ADD_FAILURE() << "unexpected message box: " << testing::PrintToString(call.prompt);
        return static_cast<int>(platform::vbCancel);
    });
    platform::SetSaveDialogResponder([](const platform::SaveDialogRequest& request) -> std::optional<std::wstring> {
        ADD_FAILURE() << "unexpected save dialog: " << testing::PrintToString(request.title);
        return std::nullopt;
    });
    platform::SetInputBoxResponder([](const platform::InputBoxRequest& request) -> std::optional<std::wstring> {
        ADD_FAILURE() << "unexpected input box: " << testing::PrintToString(request.prompt);
        return std::nullopt;
    });
    return RUN_ALL_TESTS();
}
