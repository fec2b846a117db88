#pragma once
// How far a long run has got, for the bar gauge; the shell implements it, the tests record it.

namespace toolbox {

class Progress {
public:
    virtual ~Progress() = default;
    virtual void Start(int maximum) = 0;  // minimum 0, value 0
    virtual void Set(int value) = 0;
};

}  // namespace toolbox
