#pragma once
// Form1: checks the command line, shows the disk estimate and the target choice, and runs the
// cutting engine once "&OK" is pressed; the program ends when the engine returns.
#include "file-splitter/core/CuttingEngine.h"
#include "file-splitter/core/StartCheck.h"
#include "platform/forms/Form.h"
#include "toolbox/shell/Win32FileSystem.h"

#include <memory>
#include <optional>

namespace trenzo {

class MainForm : public platform::Form {
public:
    // The file system is the real one unless a test passes its own.
    explicit MainForm(std::wstring commandLine,
                      std::unique_ptr<FileSystem> files = std::make_unique<toolbox::Win32FileSystem>());

    const SourcePath& Source() const { return source_; }
    // How the run ended, once "&OK" ran it.
    std::optional<SplitOutcome> Outcome() const { return outcome_; }

protected:
    void Form_Load() override;

private:
    friend class FormSplitEvents;

    void Command1_Click(int index);
    void Opt_Click(int index);
    void CreateLinkInSendTo();
    // The start-up refusals and the estimate; false when the program must end.
    bool CheckSource();
    void SizeIcons();
    void FillDriveList();
    void Kopierer();
    SplitJob Job() const;
    void SetInputsEnabled(bool enabled);

    std::wstring commandLine_;
    std::unique_ptr<FileSystem> files_;
    SourcePath source_;
    std::wstring storedName_;
    std::optional<SplitOutcome> outcome_;
};

}  // namespace trenzo
