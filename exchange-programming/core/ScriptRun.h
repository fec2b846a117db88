#pragma once
// One complete run of a script: reset, initialisation, every line, final reset, and all its
// messages. The window supplies the outside world through RunHost.
#include "exchange-programming/core/ModemDialogue.h"

#include <string>

namespace telvix {

class RunHost {
public:
    virtual ~RunHost() = default;
    // Locks the editor and turns the first button into "&Abbrechen" (and back at the end).
    virtual void BeginRun() = 0;
    virtual void EndRun() = 0;
    // false when the port cannot be opened.
    virtual bool OpenPort(int port, const std::wstring& lineSettings) = 0;
    virtual void ClosePort() = 0;
    // false when the write failed.
    virtual bool Output(const std::wstring& command) = 0;
    // Hands pending events on (the serial port's event among them).
    virtual void DoEvents() = 0;
    // Waits while handing events on.
    virtual void Pause(int milliseconds) = 0;
    virtual void Status(const std::wstring& text) = 0;
    virtual void Message(const std::wstring& text, int style, const std::wstring& title) = 0;
    virtual void Beep() = 0;
    // The editor's text, read afresh, and the selection of the line being sent.
    virtual std::wstring ScriptText() = 0;
    virtual void SelectLine(int start, int length) = 0;
    // The current script's name as it stands now (it may be renamed during a run).
    virtual std::wstring ScriptName() = 0;
};

struct RunOptions {
    int port = 1;
    int speedIndex = 4;
    std::wstring modemReset, modemInit;  // without "AT"
    int dialMethod = 0;                  // the default one; a run starts with it
    bool unattended = false;             // no completion message
};

enum class RunResult { Completed, PortUnavailable, ModemError, CommError, Aborted };

RunResult SendSkript(RunHost& host, ModemDialogue& dialogue, const RunOptions& options);

// Writes the command and waits for a final answer, an error or the abort; true on error.
bool TellModem(RunHost& host, ModemDialogue& dialogue, const std::wstring& command);

}  // namespace telvix
