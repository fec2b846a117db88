#pragma once
// How the cutting run talks to its window: message boxes, the bar gauge and handing pending
// events on.

#include <string>

namespace trenzo {

class SplitEvents {
public:
    virtual ~SplitEvents() = default;
    // Shows a message box with the window's title; the answer code.
    virtual int Ask(const std::wstring& prompt, int style) = 0;
    virtual void SetProgress(float /*percent*/) {}
    virtual void HandEventsOn() {}
};

}  // namespace trenzo
