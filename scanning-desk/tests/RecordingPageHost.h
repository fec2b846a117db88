#pragma once
// A window for the page workflow without imaging: a work file of `pages` pages, steps that fail
// when told to, and a record of what the workflow asked for in order.
#include "scanning-desk/core/PageWorkflow.h"

#include <map>
#include <vector>

namespace dubrin::fakes {

struct RecordingPageHost : PageHost {
    struct Box {
        std::wstring text;
        int buttons;
        std::wstring title;
    };

    // The work file and the view.
    int pages = 0;
    int page = 0;
    bool imageDisplayed = false;
    std::wstring viewFile;
    float zoom = 100;
    float fitZoom = 33.3333f;
    // What reading the thumbnails anew finds; -1: the pages of the work file.
    int thumbnailsInFile = -1;
    int thumbnails = 0;
    // Steps by name that fail with the description given.
    std::map<std::wstring, std::wstring> failing;
    // Printers: the list's selection and those installed.
    std::optional<std::wstring> chosen;
    std::vector<FaxPrinter> installed;
    std::map<std::wstring, std::wstring> settings;

    // What the workflow did.
    std::vector<std::wstring> calls;
    std::vector<Box> boxes;
    std::optional<ScanMode> pageMode;
    std::optional<bool> showSetup;
    std::optional<bool> controlsEnabled;
    std::optional<bool> viewVisible;
    std::optional<int> sliderValue;
    std::optional<std::wstring> zoomLabel, countLabel, frameTitle, loadedFrom;
    std::vector<std::pair<FaxPrinter, int>> printed;

    bool Called(const std::wstring& call) const {
        for (const auto& c : calls)
            if (c == call) return true;
        return false;
    }

    int ViewPage() const override { return page; }
    int ViewPageCount() const override { return pages; }
    bool ImageDisplayed() const override { return imageDisplayed; }
    std::wstring ViewFile() const override { return viewFile; }
    float ViewZoom() const override { return zoom; }
    StepFailure Display() override { return Step(L"Display"); }
    StepFailure FitToWindow() override {
        auto failure = Step(L"FitToWindow");
        if (!failure) zoom = fitZoom;
        return failure;
    }
    StepFailure SetZoom(float value) override {
        auto failure = Step(L"SetZoom");
        if (!failure) zoom = value;
        return failure;
    }
    StepFailure SetPage(int number) override {
        auto failure = Step(L"SetPage " + std::to_wstring(number));
        if (!failure) page = number;
        return failure;
    }
    void ClearDisplay() override { Record(L"ClearDisplay"); }
    void SetViewVisible(bool visible) override { viewVisible = visible; }
    StepFailure SaveAs(const std::wstring& file) override { return Step(L"SaveAs " + file); }

    int ThumbnailCount() const override { return thumbnails; }
    StepFailure LoadThumbnails(const std::wstring& file) override {
        auto failure = Step(L"LoadThumbnails");
        if (!failure) {
            loadedFrom = file;
            thumbnails = thumbnailsInFile < 0 ? pages : thumbnailsInFile;
        }
        return failure;
    }
    StepFailure SelectOnly(int number) override { return Step(L"SelectOnly " + std::to_wstring(number)); }
    void ScrollIntoView(int number) override { Record(L"ScrollIntoView " + std::to_wstring(number)); }
    StepFailure RemoveThumbnail(int number) override {
        auto failure = Step(L"RemoveThumbnail " + std::to_wstring(number));
        if (!failure) --thumbnails;
        return failure;
    }

    StepFailure DeletePageFromFile(int number) override {
        auto failure = Step(L"DeletePageFromFile " + std::to_wstring(number));
        if (!failure) --pages;
        return failure;
    }
    void SetShowSetupBeforeScan(bool show) override { showSetup = show; }
    StepFailure StartScan() override { return Step(L"StartScan"); }
    void StopScan() override { Record(L"StopScan"); }
    void SetPageMode(ScanMode mode) override {
        Record(mode == ScanMode::Replace ? L"Replace" : L"Append");
        pageMode = mode;
    }

    std::optional<std::wstring> ChosenPrinter() const override { return chosen; }
    std::optional<FaxPrinter> FindPrinter(const std::wstring& device) const override {
        for (const FaxPrinter& printer : installed)
            if (printer.device == device) return printer;
        return std::nullopt;
    }
    StepFailure Print(const FaxPrinter& printer, int formatOpt) override {
        auto failure = Step(L"Print");
        if (!failure) printed.emplace_back(printer, formatOpt);
        return failure;
    }

    void EnablePageControls(bool enabled) override { controlsEnabled = enabled; }
    void SetSliderValue(int value) override { sliderValue = value; }
    void SetZoomLabel(const std::wstring& text) override { zoomLabel = text; }
    void SetCountLabel(const std::wstring& text) override { countLabel = text; }
    void SetFrameTitle(const std::wstring& text) override { frameTitle = text; }
    std::wstring DecimalSeparator() const override { return L","; }
    void ShowPageMenu() override { Record(L"ShowPageMenu"); }
    void MsgBox(const std::wstring& prompt, int buttons, const std::wstring& title) override {
        Record(L"MsgBox");
        boxes.push_back({prompt, buttons, title});
    }
    std::wstring Setting(const std::wstring& key, const std::wstring& fallback) override {
        const auto it = settings.find(key);
        return it == settings.end() ? fallback : it->second;
    }
    void StoreSetting(const std::wstring& key, const std::wstring& value) override { settings[key] = value; }

private:
    void Record(const std::wstring& call) { calls.push_back(call); }
    StepFailure Step(const std::wstring& call) {
        Record(call);
        const auto it = failing.find(call);
        if (it == failing.end()) return std::nullopt;
        return it->second;
    }
};

}  // namespace dubrin::fakes
