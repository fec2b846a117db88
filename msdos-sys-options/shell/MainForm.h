#pragma once
// Form1: the boot options of MSDOS.SYS on five tab pages, the start-up batch box, and OK,
// defaults and cancel.
#include "msdos-sys-options/core/Places.h"
#include "msdos-sys-options/shell/LogoPictures.h"
#include "platform/forms/Form.h"

#include <array>
#include <string>

namespace vortel {

// The real drives and the WINDIR of the environment.
Places RealPlaces();

class MainForm : public platform::Form {
public:
    // The real drives unless a test lets folders stand in for them.
    explicit MainForm(Places places = RealPlaces());

    // "C:\msdos.sys", or the same name on the host drive.
    const std::wstring& MsdosSysPath() const { return msdosSysPath_; }
    // The program has ended: by the fatal exit, OK or "&Abbrechen".
    bool Ended() const { return ended_; }
    HBITMAP LogoPicture(int index) const;

protected:
    void Form_Load() override;

private:
    void TabStrip1_Click();
    void Chk_Click(int index);
    void Chk_GotFocus(int index);
    void Option1_GotFocus(int index);
    void StartArtListe_GotFocus();
    void Text1_GotFocus(int index);
    void Text1_KeyPress(int index, int& keyAscii);
    void Text1_Change(int index);
    void Text1_LostFocus(int index);
    void Command1_Click(int index);

    void ShowTab(int tab);
    void ShowPage(int page);
    void LoadLogo(const std::wstring& logoDateiKennung, int zielPos, int ersatzLogo);
    void ShowLogo(int index, HBITMAP picture);

    bool InitVars();
    bool FindLocationOfMSDOSSYS();
    void ReadCurrentSettings();
    bool WriteCurrentSettings();
    void SetAllValuesToDefault();
    void ShowValue(int index, int value);
    std::string ValueText(int index) const;
    void FatalExit(const std::wstring& message);
    void EndProgram();

    platform::CheckBox Chk(int index) const { return Ctl<platform::CheckBox>(L"Chk", index); }
    platform::TextBox Text1(int index) const { return Ctl<platform::TextBox>(L"Text1", index); }
    platform::ComboBox StartArtListe() const { return Ctl<platform::ComboBox>(L"StartArtListe"); }
    platform::ProgressBar Pbar() const { return Ctl<platform::ProgressBar>(L"Pbar"); }

    Places places_;
    std::wstring msdosSysPath_;
    std::string msdosText_;  // as read at start
    float pageLeft_ = 0;     // where the page shown sits, twips
    bool ended_ = false;
    std::array<Picture, 5> pictures_{};  // loaded into Logo(i); 3 and 4 stand in for missing files
    std::array<HBITMAP, 5> shown_{};     // what Logo(i) shows, its own picture or a stand-in
};

}  // namespace vortel
