#pragma once
// Whether the shell holds a tray icon of a window: only an icon that exists can be changed.
#include <windows.h>
#include <shellapi.h>

namespace kondra::testing {

inline bool IconShown(HWND owner, int id) {
    NOTIFYICONDATAW record{};
    record.cbSize = sizeof record;
    record.hWnd = owner;
    record.uID = static_cast<UINT>(id);
    record.uFlags = NIF_TIP;
    return Shell_NotifyIconW(NIM_MODIFY, &record) != FALSE;
}

}  // namespace kondra::testing
