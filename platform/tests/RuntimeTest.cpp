// The runtime's services outside the forms: the program's own path, its icon and bringing a
// running copy forward.
#include "platform/forms/Form.h"
#include "platform/forms/ProgramIcon.h"
#include "platform/forms/Runtime.h"
#include "platform/testing/TestSupport.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

const FormLayout kRunningLayout{
    .caption = L"Laufende Kopie", .width = 3000, .height = 2000, .style = FormStyle::FixedSingle, .controls = {}};
const FormLayout kOtherLayout{
    .caption = L"Anderes Fenster", .width = 3000, .height = 2000, .style = FormStyle::FixedSingle, .controls = {}};

}  // namespace

TEST(Runtime, ThePathOfTheProgramAndItsFolderAndName) {
    const std::wstring path = ExePath();
    EXPECT_NE(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES) << testing::PrintToString(path);
    EXPECT_EQ(ExeName(), L"platform_tests");
    EXPECT_EQ(AppPath() + L"\\" + ExeName() + L".exe", path);
}

TEST(Runtime, TheProgramIconFallsBackToTheSystemsAndIsTheFormsIcon) {
    // The test program has no icons among its resources.
    const HICON system = LoadIconW(nullptr, IDI_APPLICATION);
    EXPECT_EQ(ProgramIcon(), system);
    EXPECT_EQ(ProgramIcon(42), system);
    Form form(kRunningLayout);
    form.Load();
    EXPECT_EQ(form.ClassIcon(), ProgramIcon());
    form.Unload();
}

TEST(Runtime, TheRunningCopyComesForwardRestored) {
    Form running(kRunningLayout), other(kOtherLayout);
    running.Show();
    ShowWindow(running.hwnd(), SW_MINIMIZE);
    other.Show();
    other.Activate();
    ASSERT_TRUE(running.Minimized());

    EXPECT_TRUE(BringRunningCopyForward(L"Laufende Kopie"));
    EXPECT_TRUE(testkit::PumpUntil([&] { return GetForegroundWindow() == running.hwnd(); }));
    EXPECT_FALSE(running.Minimized());
    EXPECT_FALSE(BringRunningCopyForward(L"Keine Kopie"));
    running.Unload();
    other.Unload();
}
