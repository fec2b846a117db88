// Picture boxes, images and rich text.
#include "platform/forms/Controls.h"

#include <richedit.h>

#include <algorithm>

namespace platform {

void PictureBox::SetBackColor(COLORREF color) const {
    SetPropW(hwnd(), L"PandrelBackColor", reinterpret_cast<HANDLE>(static_cast<intptr_t>(color)));
    SetPropW(hwnd(), L"PandrelHasBackColor", reinterpret_cast<HANDLE>(1));
    InvalidateRect(hwnd(), nullptr, TRUE);
}

namespace {
void SetImage(HWND hwnd, LONG type, UINT imageType, HANDLE image) {
    const LONG style = GetWindowLongW(hwnd, GWL_STYLE) & ~SS_TYPEMASK;
    SetWindowLongW(hwnd, GWL_STYLE, style | type);
    SendMessageW(hwnd, STM_SETIMAGE, imageType, reinterpret_cast<LPARAM>(image));
    if (image) return;
    // An image control without its image paints nothing, so the old picture stayed on screen;
    // as an empty label it paints its background.
    SetWindowLongW(hwnd, GWL_STYLE, style | SS_LEFT);
    InvalidateRect(hwnd, nullptr, TRUE);
}
}  // namespace

void ImageBox::SetIcon(HICON icon) const { SetImage(hwnd(), SS_ICON, IMAGE_ICON, icon); }
HICON ImageBox::Icon() const { return reinterpret_cast<HICON>(SendMessageW(hwnd(), STM_GETIMAGE, IMAGE_ICON, 0)); }
void ImageBox::SetBitmap(HBITMAP bitmap) const { SetImage(hwnd(), SS_BITMAP, IMAGE_BITMAP, bitmap); }

namespace {
struct StreamSource {
    const std::string* bytes;
    size_t offset;
};
DWORD CALLBACK StreamIn(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* read) {
    auto* src = reinterpret_cast<StreamSource*>(cookie);
    const size_t n = std::min(static_cast<size_t>(size), src->bytes->size() - src->offset);
    memcpy(buffer, src->bytes->data() + src->offset, n);
    src->offset += n;
    *read = static_cast<LONG>(n);
    return 0;
}
}  // namespace

bool RichTextBox::LoadFile(const std::wstring& path) const {
    std::string bytes;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    bool ok = file != INVALID_HANDLE_VALUE;
    if (ok) {
        char buffer[65536];
        DWORD n = 0;
        while ((ok = ReadFile(file, buffer, sizeof buffer, &n, nullptr)) && n > 0) bytes.append(buffer, n);
        CloseHandle(file);
    }
    if (!ok) bytes.clear();
    SetTextRTF(bytes);
    return ok;
}

void RichTextBox::SetTextRTF(const std::string& rtf) const {
    StreamSource src{&rtf, 0};
    EDITSTREAM es{reinterpret_cast<DWORD_PTR>(&src), 0, StreamIn};
    const bool isRtf = rtf.rfind("{\\rtf", 0) == 0;
    SendMessageW(hwnd(), EM_STREAMIN, isRtf ? SF_RTF : SF_TEXT, reinterpret_cast<LPARAM>(&es));
}

void RichTextBox::SetRightMargin(float twips) const {
    // The width is measured on the screen; a device context only names that reference.
    HDC screen = GetDC(nullptr);
    SendMessageW(hwnd(), EM_SETTARGETDEVICE, reinterpret_cast<WPARAM>(screen), static_cast<LPARAM>(twips));
    ReleaseDC(nullptr, screen);
}

}  // namespace platform
