// Buttons, check boxes and option buttons.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormInternals.h"

namespace platform {

void Button::Press() const { ref_.info->form->Notify(*ref_.info, Event::Click); }
void Button::SetPicture(HBITMAP picture) const {
    SetWindowLongPtrW(hwnd(), GWL_STYLE, GetWindowLongPtrW(hwnd(), GWL_STYLE) | BS_BITMAP);
    SendMessageW(hwnd(), BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture));
}
void Button::SetPicture(HICON picture) const {
    SetWindowLongPtrW(hwnd(), GWL_STYLE, GetWindowLongPtrW(hwnd(), GWL_STYLE) | BS_ICON);
    SendMessageW(hwnd(), BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(picture));
}

int CheckBox::Value() const { return static_cast<int>(SendMessageW(hwnd(), BM_GETCHECK, 0, 0)); }
void CheckBox::SetValue(int value) const {
    if (Value() == value) return;
    SendMessageW(hwnd(), BM_SETCHECK, static_cast<WPARAM>(value), 0);
    ref_.info->lastValue = value;
    ref_.info->form->Notify(*ref_.info, Event::Click);
}

bool OptionButton::Value() const { return SendMessageW(hwnd(), BM_GETCHECK, 0, 0) == BST_CHECKED; }
void OptionButton::SetValue(bool value) const {
    if (Value() == value) return;
    if (value) {
        // Clear the other buttons of the same group (same container), as a click would.
        HWND parent = GetParent(hwnd());
        for (HWND h = GetWindow(parent, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
            if (h == hwnd()) continue;
            if ((GetWindowLongW(h, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
                SendMessageW(h, BM_SETCHECK, BST_UNCHECKED, 0);
        }
    }
    SendMessageW(hwnd(), BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
    ref_.info->lastValue = value ? BST_CHECKED : BST_UNCHECKED;
    if (value) ref_.info->form->Notify(*ref_.info, Event::Click);
}

}  // namespace platform
