#include "demonstrations/mirelo/shell/MenuPictures.h"

namespace mirelo {

UINT MenuEntryId(const platform::Form& form, int RootMenu, int SubMenu) {
    HMENU dropDown = GetSubMenu(GetMenu(form.hwnd()), RootMenu);
    return GetMenuItemID(dropDown, SubMenu);
}

void SetBmpAsMenuEntry(const platform::Form& form, int RootMenu, int SubMenu, HBITMAP picture) {
    const UINT id = MenuEntryId(form, RootMenu, SubMenu);
    ModifyMenuW(GetMenu(form.hwnd()), id, MF_BYCOMMAND | MF_BITMAP, id, reinterpret_cast<LPCWSTR>(picture));
    DrawMenuBar(form.hwnd());
}

HBITMAP ShrunkenCheckMark(HICON icon, int iconSize) {
    const DWORD d = GetMenuCheckMarkDimensions();
    const int cx = LOWORD(d), cy = HIWORD(d);
    HDC screen = GetDC(nullptr);
    HDC source = CreateCompatibleDC(screen);
    HDC target = CreateCompatibleDC(screen);
    HBITMAP full = CreateCompatibleBitmap(screen, iconSize, iconSize);
    HBITMAP mark = CreateCompatibleBitmap(screen, cx, cy);
    HGDIOBJ oldSource = SelectObject(source, full);
    HGDIOBJ oldTarget = SelectObject(target, mark);

    const RECT all{0, 0, iconSize, iconSize};
    FillRect(source, &all, GetSysColorBrush(COLOR_MENU));
    DrawIconEx(source, 0, 0, icon, iconSize, iconSize, 0, nullptr, DI_NORMAL);
    SetStretchBltMode(target, HALFTONE);
    StretchBlt(target, 0, 0, cx, cy, source, 0, 0, iconSize, iconSize, SRCCOPY);

    SelectObject(source, oldSource);
    SelectObject(target, oldTarget);
    DeleteObject(full);
    DeleteDC(source);
    DeleteDC(target);
    ReleaseDC(nullptr, screen);
    return mark;
}

void SetMenuCheckMarkBmps(const platform::Form& form, int RootMenu, int SubMenu, HBITMAP PicUnchecked,
                          HBITMAP PicChecked) {
    const UINT id = MenuEntryId(form, RootMenu, SubMenu);
    SetMenuItemBitmaps(GetMenu(form.hwnd()), id, MF_BYCOMMAND, PicUnchecked, PicChecked);
}

}  // namespace mirelo
