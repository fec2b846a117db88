#pragma once
// Helpers for the Windows tests: scripted message boxes and modal forms, and pumping messages.
#include "platform/dialogs/FileDialog.h"
#include "platform/dialogs/InputBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/MsgBox.h"

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::testkit {

// Answers message boxes from a queue and records every box; a box beyond the queue fails the
// test unless Otherwise says how to answer it. While it lives it replaces the failing default
// of the test main.
class MsgBoxScript {
public:
    MsgBoxScript();
    ~MsgBoxScript();
    MsgBoxScript& Then(int answer) {
        answers_.push_back(answer);
        return *this;
    }
    // The answer to every box once the queue is empty. Without it a box beyond the queue fails
    // the test (and is answered with vbCancel).
    MsgBoxScript& Otherwise(int answer) {
        otherwise_ = answer;
        return *this;
    }
    // Runs on every box while it is open, before the answer: to look at or act on the program.
    MsgBoxScript& WhileOpen(std::function<void(const MsgBoxCall&)> look) {
        look_ = std::move(look);
        return *this;
    }
    const std::vector<MsgBoxCall>& Calls() const { return calls_; }

private:
    std::deque<int> answers_;
    std::optional<int> otherwise_;
    std::function<void(const MsgBoxCall&)> look_;
    std::vector<MsgBoxCall> calls_;
    MsgBoxResponder previous_;
};

// Runs a function on every form shown modally while it lives.
class ModalScript {
public:
    explicit ModalScript(Form::ModalResponder responder);
    ~ModalScript();

private:
    Form::ModalResponder previous_;
};

// Answers save dialogs from a queue of chosen paths (cancel once the queue is empty) and records
// every dialog. While it lives it replaces the failing default of the test main.
class SaveDialogScript {
public:
    SaveDialogScript();
    ~SaveDialogScript();
    SaveDialogScript& Then(const std::wstring& path) {
        answers_.push_back(path);
        return *this;
    }
    const std::vector<SaveDialogRequest>& Requests() const { return requests_; }

private:
    std::deque<std::wstring> answers_;
    std::vector<SaveDialogRequest> requests_;
    SaveDialogResponder previous_;
};

// Answers input boxes from a queue of texts typed (cancel once the queue is empty, or for an
// answer of nothing) and records every box. While it lives it replaces the failing default of
// the test main.
class InputBoxScript {
public:
    InputBoxScript();
    ~InputBoxScript();
    InputBoxScript& Then(std::optional<std::wstring> typed) {
        answers_.push_back(std::move(typed));
        return *this;
    }
    const std::vector<InputBoxRequest>& Requests() const { return requests_; }

private:
    std::deque<std::optional<std::wstring>> answers_;
    std::vector<InputBoxRequest> requests_;
    InputBoxResponder previous_;
};

// Answers popup menus (Form::PopupMenu) from a queue of choices while it lives, and records
// each menu opened with its default entry. A menu opened when the queue is empty is dismissed.
class PopupScript {
public:
    struct Call {
        std::wstring menu;
        std::wstring defaultItem;
    };
    PopupScript();
    ~PopupScript();
    PopupScript& Then(const std::wstring& item, int index = -1) {
        choices_.push_back({item, index});
        return *this;
    }
    PopupScript& ThenDismiss() { return Then(L""); }
    // The choice once the queue is empty, instead of dismissing.
    PopupScript& Otherwise(const std::wstring& item, int index = -1) {
        otherwise_ = {item, index};
        return *this;
    }
    // Runs on every menu while it is open, before the choice: to look at its entries.
    PopupScript& WhileOpen(std::function<void()> look) {
        look_ = std::move(look);
        return *this;
    }
    const std::vector<Call>& Calls() const { return calls_; }
    // The menus opened, as "menu/default entry".
    std::vector<std::wstring> Opened() const;

private:
    std::deque<Form::PopupChoice> choices_;
    Form::PopupChoice otherwise_;
    std::vector<Call> calls_;
    std::function<void()> look_;
    Form::PopupResponder previous_;
};

// Counts the beeps of the program instead of sounding them while it lives.
class BeepCounter {
public:
    BeepCounter();
    ~BeepCounter();
    int Count() const { return count_; }

private:
    int count_ = 0;
    std::function<void()> previous_;
};

// Keeps the test running after a runtime error (the error box still goes to the message-box
// responder) and counts the errors while it lives.
class RuntimeErrorCatcher {
public:
    RuntimeErrorCatcher();
    ~RuntimeErrorCatcher();
    int Count() const { return count_; }

private:
    int count_ = 0;
    std::function<void(int)> previous_;
};

// A key as the user types it: pressed and released at the window with the focus while the
// shift keys given are held (vbShiftMask, vbCtrlMask, vbAltMask), and handed through the message
// loop with its translation into characters and the forms' keyboard handling. With no window
// focused it goes to the active window as a system key, as the system sends it.
void PressKey(UINT key, int shift = 0);
// The window with the keyboard focus in this thread, or the one that had it last when another
// program (a test beside this one) came to the front.
HWND KeyFocus();

// Hands pending messages on until the condition holds or the time is up; returns the condition.
// The time is generous: on a machine busy with other builds a window can take long to appear.
bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(30));
// Hands pending messages on for the given time.
void PumpFor(std::chrono::milliseconds time);

}  // namespace platform::testkit
