// The two menus of the bitmap demonstration, read back from the window manager.
#include "demonstrations/mirelo/shell/MainForm.h"

#include <gtest/gtest.h>

#include <vector>

using namespace mirelo;

namespace {

MENUITEMINFOW ItemInfo(const platform::Form& form, int position, UINT mask) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = mask;
    GetMenuItemInfoW(GetSubMenu(GetMenu(form.hwnd()), 0), position, TRUE, &info);
    return info;
}

std::vector<unsigned char> Pixels(HBITMAP bitmap, SIZE& size) {
    BITMAP b{};
    GetObjectW(bitmap, sizeof b, &b);
    size = {b.bmWidth, b.bmHeight};
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi.bmiHeader.biWidth = b.bmWidth;
    bi.bmiHeader.biHeight = -b.bmHeight;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    std::vector<unsigned char> pixels(static_cast<size_t>(b.bmWidth) * b.bmHeight * 4);
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, bitmap, 0, b.bmHeight, pixels.data(), &bi, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    return pixels;
}

class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override { first.Show(); }
    CheckMarkForm second;
    MainForm first{second};
};

TEST_F(MainFormTest, Menue2EntriesArePicturesThatKeepTheirIdsAndToggleTheirCheck) {
    EXPECT_EQ(first.Caption(), L"Menue2");
    EXPECT_TRUE(second.Visible());
    for (int k = 0; k < 4; ++k) {
        const auto entry = first.Menu(L"MenueEintrag", k);
        const MENUITEMINFOW info = ItemInfo(first, k, MIIM_FTYPE | MIIM_ID | MIIM_BITMAP);
        EXPECT_TRUE(info.fType & MFT_BITMAP) << "entry " << k;
        EXPECT_EQ(info.wID, static_cast<UINT>(entry.Id())) << "entry " << k;
        first.FireMenuClick(L"MenueEintrag", k);
        EXPECT_TRUE(entry.Checked()) << "entry " << k;
        EXPECT_TRUE(ItemInfo(first, k, MIIM_STATE).fState & MFS_CHECKED) << "entry " << k;
        first.FireMenuClick(L"MenueEintrag", k);
        EXPECT_FALSE(entry.Checked()) << "entry " << k;
    }
}

TEST_F(MainFormTest, MireloEntriesCarryCheckMarksOfTheSystemsSize) {
    EXPECT_EQ(second.Caption(), L"Mirelo");
    const DWORD d = GetMenuCheckMarkDimensions();
    for (int k = 0; k < 3; ++k) {
        const MENUITEMINFOW info = ItemInfo(second, k, MIIM_CHECKMARKS);
        ASSERT_NE(info.hbmpChecked, nullptr) << "entry " << k;
        ASSERT_NE(info.hbmpUnchecked, nullptr) << "entry " << k;
        SIZE checked, unchecked;
        const auto a = Pixels(info.hbmpChecked, checked);
        const auto b = Pixels(info.hbmpUnchecked, unchecked);
        EXPECT_EQ(checked.cx, LOWORD(d));
        EXPECT_EQ(checked.cy, HIWORD(d));
        EXPECT_EQ(unchecked.cx, LOWORD(d));
        EXPECT_EQ(unchecked.cy, HIWORD(d));
        EXPECT_NE(a, b) << "entry " << k;
    }
    const MENUITEMINFOW last = ItemInfo(second, 3, MIIM_CHECKMARKS);
    EXPECT_EQ(last.hbmpChecked, nullptr);
    EXPECT_EQ(last.hbmpUnchecked, nullptr);
    for (int k = 0; k < 4; ++k) {
        second.FireMenuClick(L"MenuEntry", k);
        EXPECT_TRUE(second.Menu(L"MenuEntry", k).Checked()) << "entry " << k;
    }
}

}  // namespace
