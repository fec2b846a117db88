#include "exchange-programming/core/ModemDialogue.h"

#include "exchange-programming/core/TextRules.h"

namespace telvix {
namespace {

bool EndsWith(const std::wstring& s, const wchar_t* tail) {
    const std::wstring t = tail;
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

}  // namespace

bool IsFinalAnswer(const std::wstring& line) {
    return EndsWith(line, L"OK") || EndsWith(line, L"ERROR") || EndsWith(line, L"BUSY");
}

void ModemDialogue::StartRun() {
    abort_ = false;
    commError_ = false;
    modemError_ = false;
}

std::vector<std::wstring> ModemDialogue::OnCommEvent(int code, const std::wstring& received) {
    std::vector<std::wstring> lines;
    if (IsError(code)) {
        commError_ = true;
        return lines;
    }
    if (code != kReceive) return lines;
    for (wchar_t c : ToUpper(received)) {
        if (c == L'\r') {
            // A final answer stays final: a later line (a ring report, an empty line) does
            // not clear it before the next command.
            if (IsFinalAnswer(line_)) answerReceived_ = true;
            if (EndsWith(line_, L"ERROR")) modemError_ = true;
            lines.push_back(line_);
            line_.clear();
        } else if (c >= L' ') {
            line_ += c;
        }
    }
    return lines;
}

}  // namespace telvix
