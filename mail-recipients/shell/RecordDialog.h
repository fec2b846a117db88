#pragma once
// Form4 (a recipient) and Form2 (a mail client): text boxes for the fields of one record,
// "&OK" hands them to the main window, "&Abbrechen" changes nothing.
#include "platform/forms/Form.h"

#include <functional>
#include <string>
#include <vector>

namespace brevix {

class MainForm;

class RecordDialog : public platform::Form {
public:
    // save: the main window's SaveDataIn...Dialog; oneLineBox: a multi-line box that must keep
    // one line (the client's script), -1 for none.
    RecordDialog(const platform::FormLayout& layout, MainForm& owner, std::function<void()> save, int oneLineBox = -1);

    std::vector<std::wstring> Values() const;
    void SetValues(const std::vector<std::wstring>& values);
    void Clear() { SetValues({}); }

protected:
    void Form_Load() override;

private:
    void Btn_Click(int index);
    void Text1_KeyPress(int index, int& keyAscii);
    void Text1_Change(int index);

    MainForm& owner_;
    std::function<void()> save_;
    int oneLineBox_;
};

// Places a window of Brevix's beside the main window and applies "Immer oben" to it.
void PlaceBesideMain(platform::Form& form, const MainForm& main);

}  // namespace brevix
