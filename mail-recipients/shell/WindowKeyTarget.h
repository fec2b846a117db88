#pragma once
// The transfer's outside world: the mail program's window found by title among the visible
// top-level windows, keys through the platform's keyboard input.
#include "mail-recipients/core/Transfer.h"

namespace brevix {

class WindowKeyTarget : public KeyTarget {
public:
    bool Activate(const std::wstring& title) override;
    bool Type(const std::vector<KeyStroke>& strokes) override;
    void HandOnEvents() override;
    // Set while the program is asked to close: the next activation fails and ends the run.
    bool stop = false;
};

}  // namespace brevix
