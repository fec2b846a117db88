#include "file-splitter/tests/ScriptedEvents.h"

#include "platform/codes/MsgBoxCodes.h"

namespace trenzo::fakes {

int ScriptedEvents::Ask(const std::wstring& prompt, int style) {
    calls.push_back({prompt, style});
    if (beforeAnswer) beforeAnswer(prompt);
    if (answers.empty()) return platform::vbOK;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

std::vector<std::wstring> ScriptedEvents::Prompts() const {
    std::vector<std::wstring> prompts;
    for (const auto& call : calls) prompts.push_back(call.prompt);
    return prompts;
}

}  // namespace trenzo::fakes
