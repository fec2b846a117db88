#pragma once
// Form1: waits hidden behind its tray icon; four phone lists and the options page behind a
// tab strip, the entry dialog, the dialling window and the tray menu.
#include "phone-book/core/DataFileStore.h"
#include "phone-book/core/DialSession.h"
#include "phone-book/shell/DialForm.h"
#include "phone-book/shell/EntryForm.h"
#include "phone-book/shell/MainFormLayout.h"
#include "phone-book/shell/SerialModemPort.h"
#include "platform/forms/Form.h"
#include "toolbox/shell/TrayIcon.h"
#include "toolbox/shell/Win32FileSystem.h"

namespace wendal {

inline constexpr const wchar_t* kListFontName = L"Arial";
inline constexpr int kDesignFontSize = 12;  // the lists' size until the file says otherwise

class MainForm : public toolbox::TrayIconForm {
public:
    MainForm();

    // Used by the entry dialog.
    void DeleteCurrentEntry();
    void AddEntry(const std::wstring& name, const std::wstring& number, int zeroFlag);
    // False when the file could not be saved; a box has said why.
    bool SaveDataFile();

    void NiKeyEvent(int& iKeyEvent) override;
    void Dial();
    void CancelDial();
    void ShowOptionsTab();

    const Settings& CurrentSettings() const { return book_.settings; }
    const std::wstring& ModemResponse() const { return session_.ModemResponse(); }
    int PicActiv() const { return picActiv_; }
    const platform::SerialPort& Comm() const { return comm_; }

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;

private:
    void InitMyApp();
    void ApplyPhoneBook(const PhoneBook& book);
    void EndAtOnce();
    void ShowFromTray();
    void ShowInfo();
    void Status(const std::wstring& text);
    void StatusListe();
    void LoadOptionControls();
    void SaveOptionControls();
    void SetListFontSize(int points);
    void EditEntry(const std::wstring& nam, const std::wstring& tel, int zero, bool newEntry);
    platform::ListBox NamList(int list) const;
    // The list of the selected tab (1 to 4); the index of a list's selected entry (none: -1);
    // the selected entry of the list of the selected tab (none: nullptr).
    int CurrentList() const;
    int SelectedIndex(int list) const;
    const Entry* SelectedEntry() const;

    void TabStrip1_Click();
    void NamList_Click(int index);
    void NamList_DblClick(int index);
    void NamList_KeyPress(int index, int& keyAscii);
    void NamList_MouseDown(int index, int button, int shift, float x, float y);
    void pum_Click(int index);
    void pum2_Click(int index);
    void Slider1_Scroll();
    void Text4_KeyPress(int& keyAscii);
    void Comm_OnComm();

    PhoneBook book_;  // what the lists, the tabs and the options page show
    int picActiv_ = kFirstPage;
    toolbox::Win32FileSystem files_;
    DataFolder store_{files_, {}};  // the current folder
    EntryForm entryDialog_{*this};
    DialForm dialWindow_{*this};  // "Anwahl", while the modem dials
    platform::SerialPort comm_;
    SerialModemPort port_{comm_};
    DialSession session_{port_};
};

}  // namespace wendal
