#include "exchange-programming/core/TabStep.h"

#include <gtest/gtest.h>

using namespace telvix;

namespace {

constexpr std::optional<bool> kKeep, kDisable = false, kEnable = true;

TEST(TabStep, ARunLocksTheOtherScriptsButNotTheOptions) {
    struct Case {
        const char* what;
        int tab, previous, currentScript;
        bool running;
        bool refused, takePort, storeScript, optionsPage;
        std::optional<bool> programEnabled;
        bool loadScript;
    };
    const Case cases[] = {
        {"another script", 5, 2, 2, false, false, false, true, false, kKeep, true},
        {"the tab shown at start", 3, 3, 3, false, false, false, false, false, kKeep, false},
        {"to the options", kOptionsTab, 2, 2, false, false, false, true, true, kDisable, false},
        {"back from the options", 4, kOptionsTab, 2, false, false, true, true, false, kEnable, true},
        {"back to the same script", 2, kOptionsTab, 2, false, false, true, true, false, kEnable, true},
        {"options shown at start", kOptionsTab, kOptionsTab, 1, false, false, true, false, true, kDisable, false},
        {"run: another script", 5, 3, 3, true, true, false, false, false, kKeep, false},
        {"run: to the options, the abort stays", kOptionsTab, 3, 3, true, false, false, true, true, kKeep, false},
        {"run: back to its script", 3, kOptionsTab, 3, true, false, true, true, false, kEnable, false},
        {"run: from the options to another script", 5, kOptionsTab, 3, true, true, false, false, false, kKeep, false},
        {"run: its own tab again", 3, 3, 3, true, false, false, false, false, kKeep, false},
    };
    for (const Case& c : cases) {
        const TabStep step = PlanTabStep(c.tab, c.previous, c.currentScript, c.running);
        EXPECT_EQ(step.refused, c.refused) << c.what;
        EXPECT_EQ(step.takePort, c.takePort) << c.what;
        EXPECT_EQ(step.storeScript, c.storeScript) << c.what;
        EXPECT_EQ(step.optionsPage, c.optionsPage) << c.what;
        EXPECT_EQ(step.programEnabled, c.programEnabled) << c.what;
        EXPECT_EQ(step.loadScript, c.loadScript) << c.what;
    }
}

}  // namespace
