#include "exchange-programming/core/TabStep.h"

namespace telvix {

TabStep PlanTabStep(int tab, int previous, int currentScript, bool running) {
    TabStep step;
    if (running && tab != kOptionsTab && tab != currentScript) {
        step.refused = true;
        return step;
    }
    step.takePort = previous == kOptionsTab;
    step.storeScript = tab != previous;
    step.optionsPage = tab == kOptionsTab;
    if (step.optionsPage && !running)
        step.programEnabled = false;
    else if (!step.optionsPage && previous == kOptionsTab)
        step.programEnabled = true;
    step.loadScript = !step.optionsPage && tab != previous && !running;
    return step;
}

}  // namespace telvix
