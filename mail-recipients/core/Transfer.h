#pragma once
// Typing the selected recipients into the mail program: for each one, the client's script with
// the recipient filled in, after the mail program's window has been brought to the front.
#include "mail-recipients/core/KeyScript.h"
#include "mail-recipients/core/ListItems.h"

#include <string>
#include <vector>

namespace brevix {

// The outside world of a transfer; the shell types through the platform's keyboard input.
class KeyTarget {
public:
    virtual ~KeyTarget() = default;
    // Brings the window with this title (exact, else beginning with it) to the front.
    virtual bool Activate(const std::wstring& title) = 0;
    // Types the keys into the active window and returns once they have been processed.
    virtual bool Type(const std::vector<KeyStroke>& strokes) = 0;
    // Lets the program's own window handle what is pending.
    virtual void HandOnEvents() = 0;
};

enum class TransferResult { Done, WindowNotFound, ScriptError };

// Recipients in list order. The window is activated first; then every filled-in script is checked
// before the first key is typed.
TransferResult AdressenTransfer(const Client& client, const std::vector<Recipient>& recipients, KeyTarget& target);

}  // namespace brevix
