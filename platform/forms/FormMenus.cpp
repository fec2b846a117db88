#include "platform/forms/Form.h"

#include "platform/forms/FormInternals.h"

#include <stdexcept>

// Menus and popup menus: the menu bar and popups built from the menu table, and their clicks.
namespace platform {
namespace {

using detail::kFirstMenuId;

Form::PopupResponder gPopupResponder;

}  // namespace

MenuItem Form::Menu(const wchar_t* name, int index) const {
    for (const auto& m : menus_)
        if (m->row->index == index && std::wstring(m->row->name) == name)
            return MenuItem(const_cast<Form*>(this), m.get());
    throw std::out_of_range("no such menu entry");
}

Form::PopupResponder Form::SetPopupResponder(PopupResponder responder) {
    PopupResponder previous = std::move(gPopupResponder);
    gPopupResponder = std::move(responder);
    return previous;
}

void Form::PopupMenu(const wchar_t* menuName, const wchar_t* defaultItem, int defaultIndex) {
    MenuInfo* top = nullptr;
    for (const auto& m : menus_)
        if (!m->row->parent && std::wstring(m->row->name) == menuName) top = m.get();
    if (!top || !top->popup) return;
    if (gPopupResponder) {
        const PopupChoice choice = gPopupResponder(menuName, defaultItem ? defaultItem : L"");
        if (!choice.name.empty()) FireMenuClick(choice.name.c_str(), choice.index);
        return;
    }
    int defaultId = -1;
    if (defaultItem)
        for (const auto& m : menus_)
            if (std::wstring(m->row->name) == defaultItem && (defaultIndex < 0 || m->row->index == defaultIndex))
                defaultId = m->id;
    SetMenuDefaultItem(top->popup, static_cast<UINT>(defaultId), FALSE);
    POINT pt;
    GetCursorPos(&pt);
    SetForegroundWindow(hwnd_);  // so the menu closes when the user clicks elsewhere
    const int id = TrackPopupMenu(top->popup, TPM_RETURNCMD | TPM_RIGHTBUTTON, pt.x, pt.y, 0, hwnd_, nullptr);
    PostMessageW(hwnd_, WM_NULL, 0, 0);
    for (const auto& m : menus_)
        if (m->id == id) FireMenuClick(m->row->name, m->row->index);
}

void Form::FireMenuClick(const wchar_t* menuName, int index) {
    auto it = menuHandlers_.find(menuName);
    if (it != menuHandlers_.end()) detail::Guarded([&] { it->second(index); });
}

void Form::CreateMenus() {
    if (layout_.menus.empty()) return;
    int nextId = kFirstMenuId;
    for (const MenuLayout& m : layout_.menus) {
        auto info = std::make_unique<MenuInfo>();
        info->row = &m;
        info->id = nextId++;
        menus_.push_back(std::move(info));
    }
    auto hasChildren = [&](const MenuLayout& m) {
        for (const MenuLayout& c : layout_.menus)
            if (c.parent && std::wstring(c.parent) == m.name) return true;
        return false;
    };
    for (auto& info : menus_)
        if (hasChildren(*info->row)) info->popup = CreatePopupMenu();
    menuBar_ = CreateMenu();
    bool anyInBar = false;
    for (auto& info : menus_) {
        const MenuLayout& m = *info->row;
        HMENU owner = menuBar_;
        if (m.parent) {
            owner = nullptr;
            for (auto& p : menus_)
                if (std::wstring(p->row->name) == m.parent) owner = p->popup;
        } else if (m.style & MenuStyle::Hidden) {
            continue;  // only opened as a popup menu
        } else {
            anyInBar = true;
        }
        if (!owner) continue;
        info->owner = owner;
        if (std::wstring(m.caption) == L"-") {
            AppendMenuW(owner, MF_SEPARATOR, info->id, nullptr);
            continue;
        }
        UINT flags = MF_STRING;
        if (m.style & MenuStyle::Checked) flags |= MF_CHECKED;
        if (m.style & MenuStyle::Disabled) flags |= MF_GRAYED;
        if (info->popup)
            AppendMenuW(owner, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(info->popup), m.caption);
        else
            AppendMenuW(owner, flags, info->id, m.caption);
    }
    if (anyInBar)
        SetMenu(hwnd_, menuBar_);
    else {
        DestroyMenu(menuBar_);
        menuBar_ = nullptr;
    }
}

}  // namespace platform
