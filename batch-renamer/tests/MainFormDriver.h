#pragma once
// Drives Pilko's main window in-process: drops files, sets texts and runs the delayed check.
#include "batch-renamer/shell/MainForm.h"
#include "batch-renamer/shell/MainFormLayout.h"
#include "toolbox/shell/Win32FileSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pilko::testing_support {

struct MainFormDriver {
    toolbox::Win32FileSystem fs;
    MainForm form{fs};

    MainFormDriver() { form.Load(); }
    ~MainFormDriver() {
        if (form.Loaded()) form.Unload();
    }

    void Drop(const std::vector<std::wstring>& files) {
        platform::EventArgs args;
        args.files = &files;
        form.Fire(L"Liste", platform::Event::OLEDragDrop, args);
    }
    void SetText(const wchar_t* box, const std::wstring& text) { form.Ctl<platform::TextBox>(box).SetText(text); }
    // The delayed check, without waiting for its timer.
    void RunDelayedCheck() {
        ASSERT_TRUE(form.Ctl<platform::Timer>(L"Timer1").Enabled());
        form.Fire(L"Timer1", platform::Event::Timer);
    }
    platform::Button Btn(int index) const { return form.Ctl<platform::Button>(L"Btn", index); }
    std::wstring Panel(int panel) const { return form.Ctl<platform::StatusBar>(L"Status").PanelText(panel); }
    platform::ListView Liste() const { return form.Ctl<platform::ListView>(L"Liste"); }
    std::vector<std::wstring> Column(int column) const {
        std::vector<std::wstring> texts;
        for (int i = 1; i <= Liste().Count(); ++i) texts.push_back(Liste().Text(i, column));
        return texts;
    }
};

}  // namespace pilko::testing_support
