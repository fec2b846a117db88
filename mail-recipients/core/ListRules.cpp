#include "mail-recipients/core/ListRules.h"

namespace brevix {

bool TransferEnabled(const ListState& s) { return s.clientCurrent && s.recipientsSelected > 0; }

PopupItems PopupItemsFor(PopupSource source, const ListState& s) {
    if (source == kFromClients) return {s.clientCurrent, s.clientCurrent};
    return {s.recipientCurrent, s.recipientCount > 0};
}

}  // namespace brevix
