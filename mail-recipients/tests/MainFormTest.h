#pragma once
// Brevix's main window in-process under Wine, on files of a temporary program folder.
#include "mail-recipients/core/LineFiles.h"
#include "mail-recipients/core/Texts.h"
#include "mail-recipients/shell/MainForm.h"
#include "mail-recipients/shell/MainFormLayout.h"
#include "mail-recipients/shell/RecordDialogLayout.h"
#include "platform/forms/Form.h"
#include "platform/testing/FileFaults.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UiDriver.h"

#include <gtest/gtest.h>

namespace brevix::testing {

using namespace platform;
using namespace platform::testkit;

inline const std::string kRecipients =
    "Zander\r\nz@x.de\r\n\r\n"
    "Maier, Anna\r\nanna@x.de\r\nZeile 1\\N\\LZeile 2\r\n"
    "Becker\r\nb@x.de\r\n\r\n";

// Answers the popup menu with one entry and notes which entries were open.
class PopupChoice : public PopupScript {
public:
    PopupChoice(MainForm& form, int entry) {
        if (entry) Otherwise(L"pum", entry);
        WhileOpen([this, &form] {
            change = form.Menu(L"pum", kChangeEntry).Enabled();
            remove = form.Menu(L"pum", kDeleteEntry).Enabled();
        });
    }
    std::wstring DefaultItem() const { return Calls().empty() ? L"" : Calls().back().defaultItem; }
    bool change = false, remove = false;
};

// Fills a dialog's boxes and presses one of its buttons.
inline ModalScript FillDialog(std::vector<std::wstring> values, int button = kOkButton) {
    return ModalScript([=](Form& f) {
        for (size_t i = 0; i < values.size(); ++i) f.Ctl<TextBox>(L"Text1", static_cast<int>(i)).SetText(values[i]);
        f.Ctl<Button>(L"Btn", button).Press();
    });
}

class MainFormTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (form && form->Loaded()) Close();
    }

    // The program's folder: the test's own unless a test names another one.
    void Start(const std::wstring& appFolder = {}) {
        form = std::make_unique<MainForm>(appFolder.empty() ? folder.Path() : appFolder);
        form->Show();
    }
    void Close() { form->Ctl<Button>(L"Btn", kEndButton).Press(); }

    std::vector<std::wstring> Names(const wchar_t* list) const {
        const auto box = form->Ctl<ListBox>(list);
        std::vector<std::wstring> names;
        for (int i = 0; i < box.ListCount(); ++i) names.push_back(GetListField(box.List(i), 0));
        return names;
    }
    void SelectRecipients(std::initializer_list<int> indices) const {
        const auto box = form->Ctl<ListBox>(L"AdrList");
        for (int i : indices) {
            box.SetSelected(i, true);
            box.SetListIndex(i);
        }
    }
    void RightClick(const wchar_t* list) const {
        EventArgs args;
        args.button = vbRightButton;
        form->Fire(list, Event::MouseDown, args);
    }
    // A new recipient through the popup menu and its dialog.
    void InsertRecipient(const std::wstring& name, const std::wstring& address) {
        PopupChoice menu(*form, kInsertEntry);
        auto dialog = FillDialog({name, address, L""});
        RightClick(L"AdrList");
    }
    // Starts while another program holds the recipient file, so that it cannot be read; the box
    // at the start names the backup (a name in the folder) that the file is to get.
    void StartUnread(const std::wstring& appFolder, const std::wstring& backup) {
        const std::wstring path = appFolder + kRecipientFile;
        HeldFile held(path);
        MsgBoxScript boxes;
        boxes.Then(vbOK);
        Start(appFolder);
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].prompt, UnreadFileMessage(path, appFolder + backup, CauseOf(WriteFault::HeldOpen)));
        EXPECT_EQ(boxes.Calls()[0].style, vbCritical);
    }
    bool TransferEnabled() const { return form->Ctl<Button>(L"Btn", kTransferButton).Enabled(); }

    TempFolder folder;
    std::unique_ptr<MainForm> form;
};

}  // namespace brevix::testing
