#pragma once
// Pictures in a window's menu: a whole entry drawn as a bitmap, and an entry's own check marks.
#include "platform/forms/Form.h"

#include <windows.h>

namespace mirelo {

// The entry (drop-down RootMenu, position SubMenu) of the form's menu bar becomes the bitmap;
// it keeps its command id, so its click still arrives. The bitmap must outlive the menu.
void SetBmpAsMenuEntry(const platform::Form& form, int RootMenu, int SubMenu, HBITMAP picture);

// Draws the icon on the menu colour at its own size and shrinks it onto a bitmap of exactly the
// system's check-mark size (a separate surface, never onto itself). The caller owns the bitmap.
HBITMAP ShrunkenCheckMark(HICON icon, int iconSize);

// Installs the two bitmaps as the entry's unchecked and checked marks.
void SetMenuCheckMarkBmps(const platform::Form& form, int RootMenu, int SubMenu, HBITMAP PicUnchecked,
                          HBITMAP PicChecked);

// The command id of an entry of the form's menu bar.
UINT MenuEntryId(const platform::Form& form, int RootMenu, int SubMenu);

}  // namespace mirelo
