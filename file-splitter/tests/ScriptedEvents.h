#pragma once
// The splitter's prompts answered from a script; a hook runs before each answer (to change disks).
#include "file-splitter/core/SplitEvents.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace trenzo::fakes {

struct ScriptedEvents : SplitEvents {
    struct Call {
        std::wstring prompt;
        int style;
    };
    std::vector<Call> calls;
    std::deque<int> answers;  // vbOK once empty
    std::function<void(const std::wstring&)> beforeAnswer;
    std::vector<float> progress;
    int handedOn = 0;

    int Ask(const std::wstring& prompt, int style) override;
    void SetProgress(float percent) override { progress.push_back(percent); }
    void HandEventsOn() override { ++handedOn; }
    std::vector<std::wstring> Prompts() const;
};

}  // namespace trenzo::fakes
