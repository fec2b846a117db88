#pragma once
// Records the notify-icon calls of a test while it lives (the icons still reach the shell).
// Windows tests only.
#include "toolbox/shell/TrayIcon.h"

#include <string>
#include <vector>

namespace toolbox::testing {

class TrayRecorder {
public:
    struct Call {
        int command;  // kNimAdd, kNimModify, kNimDelete
        unsigned id;
        HICON icon;
        std::string tip;
    };
    TrayRecorder() {
        previous_ = SetNotifyIconHook([this](int cmd, const NOTIFYICONDATAA& r) {
            calls_.push_back({cmd, r.uID, r.hIcon, std::string(r.szTip)});
        });
    }
    ~TrayRecorder() { SetNotifyIconHook(previous_); }
    TrayRecorder(const TrayRecorder&) = delete;
    TrayRecorder& operator=(const TrayRecorder&) = delete;

    const std::vector<Call>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }

private:
    std::vector<Call> calls_;
    NotifyIconHook previous_;
};

}  // namespace toolbox::testing
