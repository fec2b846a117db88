// The window in-process under Wine, its message box answered by the script.
#include "new-folder/core/Texts.h"
#include "new-folder/shell/MainForm.h"
#include "new-folder/shell/MainFormLayout.h"
#include "platform/testing/TestSupport.h"

#include <gtest/gtest.h>

using namespace name;
using platform::testkit::MsgBoxScript;

namespace {

TEST(MainFormTest, CountsTheWordsAndEnds) {
    MainForm form;
    form.Show();
    form.Ctl<platform::TextBox>(L"Text1").SetText(L"eins zwei drei");
    MsgBoxScript boxes;
    boxes.Then(platform::vbOK);
    form.Ctl<platform::Button>(L"Btn", kBtnZaehlen).Press();
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].prompt, L"3 W\u00F6rter");
    EXPECT_EQ(boxes.Calls()[0].title, kTitle);

    form.Ctl<platform::Button>(L"Btn", kBtnEnde).Press();
    EXPECT_FALSE(form.Loaded());
}

}  // namespace
