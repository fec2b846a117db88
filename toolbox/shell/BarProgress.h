#pragma once
// Progress shown on a bar gauge of a form.
#include "platform/forms/Controls.h"
#include "toolbox/core/Progress.h"

namespace toolbox {

class BarProgress : public Progress {
public:
    explicit BarProgress(platform::ProgressBar bar) : bar_(bar) {}
    void Start(int maximum) override;
    // The bar moves in steps of a hundredth: each step costs a repaint.
    void Set(int value) override;

private:
    platform::ProgressBar bar_;
    int maximum_ = 0;
    int shown_ = 0;
};

}  // namespace toolbox
