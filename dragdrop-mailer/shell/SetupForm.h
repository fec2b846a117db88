#pragma once
// Form2: set-up mode. Makes a copy of the program in a folder of its own and a shortcut to it
// in the send-to folder or on the desktop.
#include "dragdrop-mailer/core/Installation.h"
#include "dragdrop-mailer/core/Setup.h"
#include "platform/forms/Form.h"
#include "toolbox/shell/Win32FileSystem.h"

#include <string>

namespace nuvick {

class SetupForm : public platform::Form {
public:
    using Random = nuvick::Random;
    // programFolder with a trailing backslash; exePath: the program's own executable.
    SetupForm(std::wstring programFolder, std::wstring exePath, Random random);

    // The folder of the last copy made (empty before).
    const std::wstring& CopyFolder() const { return copyFolder_; }

private:
    void Form_Load() override;
    void Btn_Click(int index);
    void LocOpt_Click(int index);
    void Text1_Change();
    // The shortcut's path in the chosen folder (empty when the folder is not known).
    std::wstring LinkPath(const std::wstring& linkName) const;
    // False when a shortcut of that name exists and the user keeps it.
    bool MayReplaceLink(const std::wstring& link);
    void CreateLinkCopy(const std::wstring& link);

    std::wstring programFolder_;
    std::wstring exePath_;
    Random random_;
    toolbox::Win32FileSystem files_;
    LinkLocation linkLocation_ = kSendTo;
    std::wstring copyFolder_;
};

// Random numbers seeded from the time of day.
SetupForm::Random TimeOfDayRandom();

}  // namespace nuvick
