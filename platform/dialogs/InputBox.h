#pragma once
// The runtime's input box: a prompt, a text box and OK and Cancel. Tests replace the responder
// to answer it.
#include <functional>
#include <optional>
#include <string>

namespace platform {

struct InputBoxRequest {
    std::wstring prompt;  // lines separated by CR alone
    std::wstring title;   // the program's title where the caller gave none
    std::wstring text;    // the text the box offers
};

// The text in the box when the user pressed OK; nothing when cancelled.
std::optional<std::wstring> InputBox(const std::wstring& prompt, const std::wstring& title = {},
                                     const std::wstring& text = {});

using InputBoxResponder = std::function<std::optional<std::wstring>(const InputBoxRequest&)>;
// Replaces the responder; an empty one restores the real box. Returns the previous one.
InputBoxResponder SetInputBoxResponder(InputBoxResponder responder);

}  // namespace platform
