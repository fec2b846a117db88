#pragma once
// Form1: the comparison list, the buttons that compare and synchronise, options, bar gauge,
// status bar and the popup menu that sets a row's action.
#include "folder-comparison/core/ComparisonList.h"
#include "platform/forms/Form.h"
#include "toolbox/shell/HelpForm.h"
#include "toolbox/shell/Win32FileSystem.h"

#include <memory>

namespace sondrak {

class MainForm : public platform::Form {
public:
    // The file system is the real one unless a test passes its own.
    explicit MainForm(std::unique_ptr<toolbox::FileSystem> fs = std::make_unique<toolbox::Win32FileSystem>());
    ~MainForm() override;

    const ComparisonList& List() const { return list_; }
    toolbox::HelpForm* Help() const { return help_.get(); }
    bool Busy() const { return running_ != Run::None; }

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;

private:
    friend class ListRunEvents;

    void Btn_Click(int index);
    void CompModeOpt_Click(int index);
    void ToolTipCheck_Click();
    void LoadToolTips(bool on);
    void Liste_OLEDragDrop(const std::vector<std::wstring>& items, float x, float y);
    void Liste_ColumnClick(int column);
    void Liste_ItemClick(int item);
    void pumXXX_Click(int index);

    // The accepted drop: the side by the drop point, then the rows from the folder.
    void FillFromDrop(const std::wstring& folder, float x);
    void InitListe();
    void ShowRows();
    std::wstring ItemText(int item, int column) const;
    void Vergleichen(bool binary);
    void Abgleichen();
    void ShowHelp();
    // Ends the program, or as soon as the running loop is done.
    void EndProgram();

    platform::ListView Liste() const { return Ctl<platform::ListView>(L"Liste"); }
    platform::StatusBar Status() const { return Ctl<platform::StatusBar>(L"Status"); }
    platform::ProgressBar Bar() const { return Ctl<platform::ProgressBar>(L"Bar"); }

    std::unique_ptr<toolbox::FileSystem> fs_;
    ComparisonList list_;
    // A drop, comparison or synchronisation is running and hands events on: nothing may
    // change the rows under it.
    enum class Run { None, Drop, Compare, Sync };
    Run running_ = Run::None;
    bool endWhenDone_ = false;
    std::unique_ptr<toolbox::HelpForm> help_;
};

}  // namespace sondrak
