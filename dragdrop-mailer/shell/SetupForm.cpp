#include "dragdrop-mailer/shell/SetupForm.h"

#include "dragdrop-mailer/core/Message.h"
#include "dragdrop-mailer/core/Texts.h"
#include "dragdrop-mailer/shell/SetupFormLayout.h"
#include "platform/forms/Controls.h"
#include "platform/files/FileError.h"
#include "platform/forms/MsgBox.h"
#include "platform/system/ShellLink.h"
#include "toolbox/core/Blanks.h"

#include <windows.h>

#include <memory>
#include <random>

namespace nuvick {

SetupForm::Random TimeOfDayRandom() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    auto engine = std::make_shared<std::mt19937>(now.wHour * 3600u + now.wMinute * 60u + now.wSecond);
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
    const std::wstring links = platform::SpecialFolderPath(linkLocation_ == kDesktop ? platform::SpecialFolder::Desktop
                                                                                     : platform::SpecialFolder::SendTo);
    return links.empty() ? links : links + linkName + L".lnk";
}

// Another shortcut of that name leads to a copy of its own, with its own settings.
bool SetupForm::MayReplaceLink(const std::wstring& link) const {
    if (link.empty() || GetFileAttributesW(link.c_str()) == INVALID_FILE_ATTRIBUTES) return true;
    return platform::MsgBox(kLinkExistsBefore + link + kLinkExistsAfter,
                            platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2,
                            kTitle) == platform::vbYes;
}

void SetupForm::CreateLinkCopy(const std::wstring& link) {
    std::wstring folder;
    do folder = programFolder_ + CopyFolderName(random_());
    while (GetFileAttributesW(folder.c_str()) != INVALID_FILE_ATTRIBUTES);

    const std::wstring exeName = exePath_.substr(exePath_.find_last_of(L'\\') + 1);
    const std::wstring copy = folder + L"\\" + exeName;
    DWORD error = ERROR_SUCCESS;
    // Notes why the first step that failed did so, before the clean-up.
    const auto done = [&error](bool ok) {
        if (!ok && error == ERROR_SUCCESS) error = GetLastError();
        return ok;
    };
    const bool folderMade = done(CreateDirectoryW(folder.c_str(), nullptr) != 0);
    const bool copied = folderMade && done(CopyFileW(exePath_.c_str(), copy.c_str(), TRUE) != 0);
    const bool linked = copied && !link.empty() && done(platform::CreateShellLink(link, {.target = copy}));
    if (linked) {
        copyFolder_ = folder;
        return;
    }
    // A half-made copy is taken away again.
    if (copied) DeleteFileW(copy.c_str());
    if (folderMade) RemoveDirectoryW(folder.c_str());
    const std::wstring named = folderMade ? link : folder;
    platform::MsgBox(kLinkFailed + named + L"\r" + platform::DescribeFileError(error, named), platform::vbCritical,
                     kTitle);
}

}  // namespace nuvick
