#pragma once
// The tab strip's step: tabs 1 to 10 show the scripts in the editor, the last one the options
// page. A run keeps reading the script it started with, so it locks the other scripts' tabs.
#include "exchange-programming/core/Settings.h"

#include <optional>

namespace telvix {

inline constexpr int kOptionsTab = kScriptCount + 1;

struct TabStep {
    // The chosen tab is not shown: the previous one is selected again and nothing else happens.
    bool refused = false;
    // The options page is left: the port becomes the first ticked port option's.
    bool takePort = false;
    // Another tab: the current script is stored first; when that fails, the step is refused.
    bool storeScript = false;
    // The options page comes to the front, else the editor page with the chosen script.
    bool optionsPage = false;
    // "&Programmieren" is disabled on the options page, but not during a run (it is the abort
    // then), and enabled again when the options page is left; nothing: it stays as it is.
    std::optional<bool> programEnabled;
    // The chosen script's text is read into the editor (not during a run).
    bool loadScript = false;
};

// tab: the one chosen; previous: the one shown before; currentScript: the editor's (1 to 10);
// running: a script is being sent.
TabStep PlanTabStep(int tab, int previous, int currentScript, bool running);

}  // namespace telvix
