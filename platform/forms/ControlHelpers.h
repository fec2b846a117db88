#pragma once
// What the control wrappers share: reading texts and captions, a control's place in its parent.
#include <windows.h>

#include <string>

namespace platform::detail {

inline std::wstring WindowText(HWND hwnd) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

inline RECT RectInParent(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

inline std::wstring ItemText(HWND hwnd, UINT lenMsg, UINT textMsg, int index) {
    const LRESULT n = SendMessageW(hwnd, lenMsg, static_cast<WPARAM>(index), 0);
    if (n < 0) return {};
    std::wstring text(static_cast<size_t>(n) + 1, L'\0');
    SendMessageW(hwnd, textMsg, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(n));
    return text;
}

// The caption of a list-view column or a tab (Item: LVCOLUMNW or TCITEMW, which share these fields).
template <class Item>
inline std::wstring CaptionOf(HWND hwnd, UINT getMsg, UINT textMask, int position) {
    wchar_t buffer[260] = {};
    Item item{};
    item.mask = textMask;
    item.pszText = buffer;
    item.cchTextMax = 260;
    SendMessageW(hwnd, getMsg, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(&item));
    return buffer;
}

template <class Item>
inline void SetCaptionOf(HWND hwnd, UINT setMsg, UINT textMask, int position, const std::wstring& caption) {
    Item item{};
    item.mask = textMask;
    item.pszText = const_cast<wchar_t*>(caption.c_str());
    SendMessageW(hwnd, setMsg, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(&item));
}

}  // namespace platform::detail
