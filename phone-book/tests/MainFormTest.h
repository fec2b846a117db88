#pragma once
// Wendal's window in-process, in a fresh current folder of its own for each test.
#include "phone-book/core/DataFileStore.h"
#include "phone-book/core/Entry.h"
#include "phone-book/shell/MainForm.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace wendal::testing {

inline const std::string kCardsAndSettings =
    "1,0,0,\"\",0,\"00\",\"49\",12,\"\",\"\",0\r\n\"Firma\"\r\n\"Kunden\"\r\n\"Familie\"\r\n\"Verein\"\r\n";

class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::make_unique<platform::testkit::TempFolder>();
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_->Path());
    }
    void TearDown() override {
        if (form && form->Loaded()) form->Unload(platform::vbFormCode);
        form.reset();
        std::filesystem::current_path(previous_);
        folder_.reset();
    }

    // Starts the program as its runtime does: the window is created and loaded.
    MainForm& Start() {
        form = std::make_unique<MainForm>();
        form->Load();
        return *form;
    }
    MainForm& StartWith(const std::string& entries) {
        WriteFile(kDataFile, "[WENDAL VERSION 2.2]\r\n" + kCardsAndSettings + entries);
        return Start();
    }
    MainForm& StartWith(const std::string& settingsLine, const std::string& entries) {
        WriteFile(kDataFile,
                  "[WENDAL VERSION 2.2]\r\n" + settingsLine + "\r\n\"1\"\r\n\"2\"\r\n\"3\"\r\n\"4\"\r\n" + entries);
        return Start();
    }

    static void WriteFile(const std::wstring& name, const std::string& bytes) {
        std::ofstream(std::filesystem::path(name), std::ios::binary) << bytes;
    }
    static std::string ReadFile(const std::wstring& name) {
        std::ifstream in(std::filesystem::path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static bool FileExists(const std::wstring& name) { return std::filesystem::exists(name); }

    platform::ListBox List(int i) const { return form->Ctl<platform::ListBox>(L"NamList", i); }
    std::vector<std::wstring> Names(int i) const {
        std::vector<std::wstring> names;
        for (int n = 0; n < List(i).ListCount(); ++n) names.push_back(TeilnehmerName(List(i).List(n)));
        return names;
    }
    void SelectTab(int tab) const { form->Ctl<platform::TabStrip>(L"TabStrip1").SetSelectedTab(tab); }

    std::unique_ptr<MainForm> form;

private:
    std::unique_ptr<platform::testkit::TempFolder> folder_;
    std::filesystem::path previous_;
};

}  // namespace wendal::testing
