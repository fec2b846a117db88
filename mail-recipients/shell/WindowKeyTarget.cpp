#include "mail-recipients/shell/WindowKeyTarget.h"

#include "mail-recipients/core/WindowChoice.h"
#include "platform/forms/Runtime.h"
#include "platform/input/KeyboardInput.h"

namespace brevix {

bool WindowKeyTarget::Activate(const std::wstring& title) {
    if (stop) return false;
    const auto windows = platform::VisibleTopWindows();
    std::vector<std::wstring> titles;
    titles.reserve(windows.size());
    for (const auto& w : windows) titles.push_back(w.title);
    const int chosen = ChooseWindow(titles, title);
    return chosen >= 0 && platform::ActivateWindow(windows[chosen].hwnd);
}

bool WindowKeyTarget::Type(const std::vector<KeyStroke>& strokes) {
    std::vector<platform::KeyInput> keys;
    keys.reserve(strokes.size());
    for (const auto& s : strokes) {
        const auto action = s.action == KeyStroke::Down ? platform::KeyInput::Down
                            : s.action == KeyStroke::Up ? platform::KeyInput::Up
                                                        : platform::KeyInput::Char;
        keys.push_back({action, s.code});
    }
    return platform::SendKeyInput(keys);
}

void WindowKeyTarget::HandOnEvents() { platform::DoEvents(); }

}  // namespace brevix
