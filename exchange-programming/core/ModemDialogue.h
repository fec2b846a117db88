#pragma once
// The flags of a run and the recognition of the modem's answers, as the serial port's event
// handler and the waiting run share them.
#include <string>
#include <vector>

namespace telvix {

class ModemDialogue {
public:
    // Start of a run: abort, modem-error and comm-error cleared.
    void StartRun();
    // Before each command: the answer-received flag cleared.
    void BeginCommand() { answerReceived_ = false; }

    // An event of the serial port: code and, for code 2, the characters received.
    // Returns the answer lines completed by it (for the status line and the debug list).
    std::vector<std::wstring> OnCommEvent(int code, const std::wstring& received);
    // A write to the port failed: the modem is gone.
    void OnWriteFailed() { commError_ = true; }

    void Abort() { abort_ = true; }
    // A run is under way (from its start to its very end).
    bool sending() const { return sending_; }
    void SetSending(bool sending) { sending_ = sending; }
    // The wait for an answer is over.
    bool WaitOver() const { return answerReceived_ || commError_ || abort_ || modemError_; }
    bool Failed() const { return commError_ || modemError_ || abort_; }

    bool aborted() const { return abort_; }
    bool commError() const { return commError_; }
    bool modemError() const { return modemError_; }
    bool answerReceived() const { return answerReceived_; }

    // Event codes of the serial port.
    static constexpr int kReceive = 2;
    static bool IsError(int code) { return code >= 1000 && code != 1004; }

private:
    bool sending_ = false;
    bool abort_ = false;
    bool commError_ = false;
    bool modemError_ = false;
    bool answerReceived_ = false;
    std::wstring line_;  // kept from one event to the next
};

// Final answers: a line that ends in OK, ERROR or BUSY.
bool IsFinalAnswer(const std::wstring& line);

}  // namespace telvix
