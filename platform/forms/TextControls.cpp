// Text boxes.
#include "platform/forms/Controls.h"

namespace platform {

void TextBox::SetMaxLength(int length) const { SendMessageW(hwnd(), EM_SETLIMITTEXT, static_cast<WPARAM>(length), 0); }
int TextBox::SelStart() const {
    DWORD start = 0, end = 0;
    SendMessageW(hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return static_cast<int>(start);
}
int TextBox::SelLength() const {
    DWORD start = 0, end = 0;
    SendMessageW(hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return static_cast<int>(end - start);
}
void TextBox::SetSel(int start, int length) const {
    SendMessageW(hwnd(), EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(start + length));
    SendMessageW(hwnd(), EM_SCROLLCARET, 0, 0);
}
std::wstring TextBox::SelText() const {
    const std::wstring text = Text();
    const auto start = static_cast<size_t>(SelStart());
    return start <= text.size() ? text.substr(start, static_cast<size_t>(SelLength())) : std::wstring();
}
void TextBox::ReplaceSel(const std::wstring& text) const {
    SendMessageW(hwnd(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}
void TextBox::SetLocked(bool locked) const { SendMessageW(hwnd(), EM_SETREADONLY, locked, 0); }

}  // namespace platform
