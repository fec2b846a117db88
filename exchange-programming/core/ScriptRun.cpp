#include "exchange-programming/core/ScriptRun.h"

#include "exchange-programming/core/ScriptLanguage.h"
#include "exchange-programming/core/Settings.h"
#include "exchange-programming/core/Texts.h"
#include "platform/codes/MsgBoxCodes.h"

namespace telvix {
namespace {

constexpr wchar_t kCrLf[] = L"\r\n";

// The lines of the script; false when a command failed.
bool SendLines(RunHost& host, ModemDialogue& dialogue, int& dialMethod) {
    size_t start = 0;
    for (;;) {
        host.DoEvents();
        const std::wstring text = host.ScriptText();
        const std::wstring withEnd = text + kCrLf;  // so the last line needs no line break
        if (start >= withEnd.size()) return true;   // the text got shorter meanwhile
        const size_t end = withEnd.find(kCrLf, start);
        host.SelectLine(static_cast<int>(start), static_cast<int>(end - start));
        const std::wstring line = withEnd.substr(start, end - start);
        if (!line.empty()) {
            const ScriptLine step = ParseScriptLine(line);
            switch (step.keyword) {
            case Keyword::None: break;
            case Keyword::Pause: host.Pause(PauseMilliseconds(step.argument)); break;
            case Keyword::Tone: dialMethod = kTone; break;
            case Keyword::Pulse: dialMethod = kPulse; break;
            case Keyword::Modem:
                if (TellModem(host, dialogue, step.argument + kCr)) return false;
                break;
            case Keyword::Dialog:
                host.Message(step.argument, platform::vbInformation, std::wstring(kTitle) + L" - " + host.ScriptName());
                break;
            case Keyword::Dial:
                if (TellModem(host, dialogue, DialCommand(dialMethod, step.argument))) return false;
                host.Pause(kAfterDialMs);
                break;
            case Keyword::HangUp:
                if (TellModem(host, dialogue, kHangUpCommand)) return false;
                host.Pause(kAfterDialMs);
                break;
            case Keyword::EarthKey:
                if (TellModem(host, dialogue, kEarthKeyCommand)) return false;
                host.Pause(kAfterDialMs);
                break;
            }
        }
        start = end + 2;
        if (start >= host.ScriptText().size()) return true;
    }
}

RunResult ErrorEnd(RunHost& host, ModemDialogue& dialogue) {
    if (dialogue.modemError()) {
        host.Status(kModemErrorStatus);
        host.Message(kModemErrorMessage, platform::vbCritical, kTitle);
        return RunResult::ModemError;
    }
    if (dialogue.commError()) {
        host.Status(kCommErrorStatus);
        host.Message(kCommErrorMessage, platform::vbCritical, kTitle);
        return RunResult::CommError;
    }
    TellModem(host, dialogue, kHangUpCommand);  // returns at once: the abort flag is still set
    host.Beep();
    host.Status(kAbortStatus);
    host.Message(kAbortMessage, platform::vbCritical, kTitle);
    return RunResult::Aborted;
}

RunResult Run(RunHost& host, ModemDialogue& dialogue, const RunOptions& options) {
    if (!host.OpenPort(options.port, LineSettings(options.speedIndex))) {
        host.Status(kPortProblem);
        host.Message(PortMissingMessage(options.port), platform::vbCritical, kTitle);
        return RunResult::PortUnavailable;
    }
    host.Status(kModemReset);
    if (TellModem(host, dialogue, AtCommand(options.modemReset))) return ErrorEnd(host, dialogue);
    host.Pause(kAfterModemSetupMs);
    host.Status(kModemInit);
    if (TellModem(host, dialogue, AtCommand(options.modemInit))) return ErrorEnd(host, dialogue);
    host.Pause(kAfterModemSetupMs);
    host.Status(kRunning);
    int dialMethod = options.dialMethod;
    if (!SendLines(host, dialogue, dialMethod)) return ErrorEnd(host, dialogue);
    host.Status(kModemReset);
    if (TellModem(host, dialogue, AtCommand(options.modemReset))) return ErrorEnd(host, dialogue);
    if (!options.unattended) host.Message(kDone, platform::vbInformation, kTitle);
    host.Status(kFinished);
    return RunResult::Completed;
}

}  // namespace

bool TellModem(RunHost& host, ModemDialogue& dialogue, const std::wstring& command) {
    dialogue.BeginCommand();
    if (!host.Output(command)) dialogue.OnWriteFailed();
    while (!dialogue.WaitOver()) host.DoEvents();
    return dialogue.Failed();
}

RunResult SendSkript(RunHost& host, ModemDialogue& dialogue, const RunOptions& options) {
    dialogue.SetSending(true);
    dialogue.StartRun();
    host.BeginRun();
    const RunResult result = Run(host, dialogue, options);
    host.ClosePort();
    host.EndRun();
    dialogue.SetSending(false);
    return result;
}

}  // namespace telvix
