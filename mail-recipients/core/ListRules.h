#pragma once
// Which commands of the main window are open, from the state of its two lists.

namespace brevix {

enum PopupSource : int { kFromRecipients = 1, kFromClients = 2 };

struct ListState {
    bool clientCurrent = false;  // the client list has a current item
    int recipientCount = 0;
    int recipientsSelected = 0;
    bool recipientCurrent = false;  // the recipient list has a current item
};

// "&Übertragen": a client and at least one recipient chosen.
bool TransferEnabled(const ListState& s);

struct PopupItems {
    bool change;  // "&Ändern"
    bool remove;  // "&Löschen"
};
PopupItems PopupItemsFor(PopupSource source, const ListState& s);

}  // namespace brevix
