#include "mail-recipients/core/Transfer.h"

#include "mail-recipients/core/Placeholders.h"

namespace brevix {

TransferResult AdressenTransfer(const Client& client, const std::vector<Recipient>& recipients, KeyTarget& target) {
    if (recipients.empty()) return TransferResult::Done;
    // A missing window is the first thing to tell, before any fault of the script.
    if (!target.Activate(client.title)) return TransferResult::WindowNotFound;
    std::vector<std::vector<KeyStroke>> typed;
    typed.reserve(recipients.size());
    for (const auto& r : recipients) {
        ParsedKeys keys = ParseKeyScript(FillScript(client.script, r.name, r.address));
        if (keys.error) return TransferResult::ScriptError;
        typed.push_back(std::move(keys.strokes));
    }
    for (size_t i = 0; i < typed.size(); ++i) {
        if (i > 0 && !target.Activate(client.title)) return TransferResult::WindowNotFound;
        if (!target.Type(typed[i])) return TransferResult::WindowNotFound;
        target.HandOnEvents();
    }
    return TransferResult::Done;
}

}  // namespace brevix
