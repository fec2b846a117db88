#include "dragdrop-mailer/shell/SetupForm.h"

#include "dragdrop-mailer/core/Message.h"
#include "dragdrop-mailer/core/Texts.h"
#include "dragdrop-mailer/shell/SetupFormLayout.h"
#include "platform/forms/Controls.h"
#include "platform/files/FileError.h"
#include "platform/forms/MsgBox.h"
#include "platform/system/ShellLink.h"
#include "toolbox/core/Blanks.h"
#include "toolbox/shell/LocalTime.h"

#include <windows.h>

#include <memory>
#include <random>

namespace nuvick {
namespace {

// Shortcuts through the system's shell links.
class ShellLinks : public LinkMaker {
public:
    bool CreateLink(const std::wstring& link, const std::wstring& target) override {
        if (platform::CreateShellLink(link, {.target = target})) return true;
        error_ = GetLastError();
        return false;
    }
    unsigned long LastError() const override { return error_; }

private:
    unsigned long error_ = 0;
};

}  // namespace

SetupForm::Random TimeOfDayRandom() {
    const toolbox::FileTime now = toolbox::LocalTimeNow();
    auto engine = std::make_shared<std::mt19937>(now.hour * 3600u + now.minute * 60u + now.second);
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

SetupForm::SetupForm(std::wstring programFolder, std::wstring exePath, Random random)
    : Form(SetupFormLayout()),
      programFolder_(std::move(programFolder)),
      exePath_(std::move(exePath)),
      random_(std::move(random)) {
    On(L"Btn", platform::Event::Click, &SetupForm::Btn_Click);
    On(L"LocOpt", platform::Event::Click, &SetupForm::LocOpt_Click);
    On(L"Text1", platform::Event::Change, &SetupForm::Text1_Change);
}

// The window shows where the link goes before anything is clicked.
void SetupForm::Form_Load() {
    SetCaption(std::wstring(kTitle) + kSetupCaption);
    Ctl<platform::OptionButton>(L"LocOpt", linkLocation_).SetValue(true);
}

void SetupForm::Text1_Change() {
    const bool named = !toolbox::TrimBlanks(Ctl<platform::TextBox>(L"Text1").Text()).empty();
    Ctl<platform::Button>(L"Btn", kSetupOk).SetEnabled(named);
}

void SetupForm::LocOpt_Click(int index) { linkLocation_ = index == kDesktop ? kDesktop : kSendTo; }

void SetupForm::Btn_Click(int index) {
    if (index != kSetupOk) {
        Unload();
        return;
    }
    const std::wstring linkName = toolbox::TrimBlanks(Ctl<platform::TextBox>(L"Text1").Text());
    if (!IsValidLinkName(linkName)) {
        platform::MsgBox(kInvalidLinkName, platform::vbCritical, kTitle);
        Ctl<platform::TextBox>(L"Text1").SetFocus();
        return;
    }
    const std::wstring link = LinkPath(linkName);
    if (!MayReplaceLink(link)) {
        Ctl<platform::TextBox>(L"Text1").SetFocus();
        return;
    }
    CreateLinkCopy(link);
    Unload();
}

std::wstring SetupForm::LinkPath(const std::wstring& linkName) const {
    return LinkPathIn(platform::SpecialFolderPath(linkLocation_ == kDesktop ? platform::SpecialFolder::Desktop
                                                                            : platform::SpecialFolder::SendTo),
                      linkName);
}

bool SetupForm::MayReplaceLink(const std::wstring& link) {
    if (!LinkExists(files_, link)) return true;
    return platform::MsgBox(LinkExistsQuestion(link),
                            platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2,
                            kTitle) == platform::vbYes;
}

void SetupForm::CreateLinkCopy(const std::wstring& link) {
    ShellLinks links;
    const LinkedCopy copy = MakeLinkedCopy(files_, links, random_, programFolder_, exePath_, link);
    if (copy.made) {
        copyFolder_ = copy.folder;
        return;
    }
    platform::MsgBox(
        FileFailureMessage(kLinkFailed, copy.failedPath, platform::DescribeFileError(copy.error, copy.failedPath)),
        platform::vbCritical, kTitle);
}

}  // namespace nuvick
