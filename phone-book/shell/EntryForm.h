#pragma once
// Form2: name, international number and zero flag of one entry, new or changed.
#include "platform/forms/Form.h"

#include <string>

namespace wendal {

class MainForm;

inline constexpr const wchar_t* kNewEntryTag = L"NeuerEintrag";

// The boxes Text1 and the labels Label1 above them.
enum EntryField : int { kNameField = 0, kNumberField = 1 };
// The buttons Command1.
enum EntryButton : int { kEntryOk = 0, kEntryCancel = 1 };

class EntryForm : public platform::Form {
public:
    explicit EntryForm(MainForm& owner);
    // "NeuerEintrag" while a new entry is made, empty while the selected one is changed.
    std::wstring Tag;

private:
    void Command1_Click(int index);
    void Text1_KeyPress(int index, int& keyAscii);
    MainForm& owner_;
};

}  // namespace wendal
