#include "Transfer.h"

#include "Placeholders.h"

namespace brevix {

TransferResult AdressenTransfer(const Client& client, const std::vector<Recipient>& recipients, KeyTarget& target) {
    std::vector<std::vector<KeyStroke>> typed;
    typed.reserve(recipients.size());
    for (const auto& r : recipients) {
        ParsedKeys keys = ParseKeyScript(FillScript(client.script, r.name, r.address));
        if (keys.error) return TransferResult::ScriptError;
        typed.push_back(std::move(keys.strokes));
    }
    for (const auto& strokes : typed) {
        if (!target.Activate(client.title)) return TransferResult::WindowNotFound;
        if (!target.Type(strokes)) return TransferResult::WindowNotFound;
        target.HandOnEvents();
    }
    return TransferResult::Done;
}

}  // namespace brevix
