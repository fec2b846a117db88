#pragma once
// Non-owning control wrappers: a window handle and one short method per message.
// Collections of the common controls (list items, columns, panels, tabs) count from 1 as in
// the old runtime; list and combo boxes count from 0.
#include "platform/forms/FormLayout.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class Form;
// What a form knows of each control and menu entry it made: the form kit's own (FormInternals.h).
struct ControlInfo;
struct MenuInfo;

struct ControlRef {
    ControlInfo* info;
    HWND hwnd() const;
    Kind kind() const;
};

class Control {
public:
    explicit Control(ControlRef ref) : ref_(ref) {}
    // Which kinds of table row the wrapper serves (Form::Ctl checks it); a plain Control any.
    static bool Accepts(Kind) { return true; }
    HWND hwnd() const { return ref_.hwnd(); }
    const std::wstring& Name() const;
    int Index() const;

    std::wstring Text() const;  // caption or text
    void SetText(const std::wstring& text) const;
    bool Enabled() const;
    void SetEnabled(bool enabled) const;
    bool Visible() const;
    void SetVisible(bool visible) const;
    void SetFocus() const;
    // Position and size in twips, relative to the container.
    float Left() const;
    float Top() const;
    float Width() const;
    float Height() const;
    void Move(float left, float top) const;
    void Move(float left, float top, float width, float height) const;
    void ZOrderTop() const;  // bring to the front
    // A font of its own (face, size and style), e.g. a banner label or a list in Arial.
    void SetFont(const std::wstring& face, int points, bool bold = false, bool italic = false,
                 bool underline = false) const;
    // The size in points as the font reports it: its height in whole pixels converted back,
    // so 10 points read 9.75 at 96 pixels per inch.
    float FontSize() const;
    HFONT Font() const;  // the font it draws its text with
    void Refresh() const;
    // The control's tool tip; an empty text shows none.
    std::wstring ToolTip() const;
    void SetToolTip(const std::wstring& text) const;

protected:
    float Tpp(bool horizontal) const;
    ControlRef ref_;
};

using Label = Control;
using Frame = Control;

class Button : public Control {
public:
    using Control::Control;
    static bool Accepts(Kind k) { return k == Kind::Button; }
    void Press() const;  // as a click of the user
    // A picture in place of the caption (the caption stays the window's text, with its access
    // key); the button draws an icon grayed while disabled. The caller keeps the picture.
    void SetPicture(HBITMAP picture) const;
    void SetPicture(HICON picture) const;
};

class CheckBox : public Control {
public:
    using Control::Control;
    static bool Accepts(Kind k) { return k == Kind::CheckBox; }
    int Value() const;               // 0 unchecked, 1 checked, 2 grayed
    void SetValue(int value) const;  // fires Click when it changes
};

class OptionButton : public Control {
public:
    using Control::Control;
    static bool Accepts(Kind k) { return k == Kind::OptionButton; }
    bool Value() const;
    void SetValue(bool value) const;  // fires Click when it becomes set
};

class TextBox : public Control {
public:
    using Control::Control;
    static bool Accepts(Kind k) { return k == Kind::TextBox || k == Kind::RichText; }
    void SetMaxLength(int length) const;
    int SelStart() const;
    int SelLength() const;
    void SetSel(int start, int length) const;
    std::wstring SelText() const;
    void ReplaceSel(const std::wstring& text) const;
    void SetLocked(bool locked) const;
};

class ListBox : public Control {
public:
    using Control::Control;
    static bool Accepts(Kind k) { return k == Kind::ListBox; }
    int AddItem(const std::wstring& text) const;  // returns where it landed (sorted lists sort)
    int InsertItem(const std::wstring& text, int at) const;
    void RemoveItem(int index) const;
    void Clear() const;
    int ListCount() const;
    std::wstring List(int index) const;
    int ListIndex() const;               // -1: none
    void SetListIndex(int index) const;  // fires Click
    bool Selected(int index) const;
    void SetSelected(int index, bool selected) const;
    int SelCount() const;  // how many items are selected
    // Many items at once, and all texts at once. Under Wine each message that passes a
    // control's subclass costs a server round trip, so these talk to the list box's own
    // window procedure: thousands of items take milliseconds instead of seconds.
    void AddItems(const std::vector<std::wstring>& texts) const;
    std::vector<std::wstring> Items() const;
};

class ComboBox : public Control {
public:
    using Control::Control;
    static bool Accepts(Kind k) { return k == Kind::ComboBox; }
    // Room for many items before they are added, and no drawing while they are.
    void ReserveItems(int count, int charsPerItem) const;
    void SetRedraw(bool redraw) const;
    int AddItem(const std::wstring& text) const;
    void RemoveItem(int index) const;
    void Clear() const;
    int ListCount() const;
    std::wstring List(int index) const;
    int ListIndex() const;
    void SetListIndex(int index) const;  // fires Click
};

class ListView : public Control {
public:
    using Control::Control;
    static bool Accepts(Kind k) { return k == Kind::ListView; }
    enum Align { AlignLeft, AlignRight, AlignCenter };
    void AddColumn(const std::wstring& text, float widthTwips, Align align = AlignLeft) const;
    int ColumnCount() const;
    float ColumnWidth(int column) const;
    std::wstring ColumnText(int column) const;
    void SetColumnText(int column, const std::wstring& text) const;

    int Count() const;
    int Add(const std::wstring& text, intptr_t tag = 0) const;  // appends; returns the item's number
    int Insert(int at, const std::wstring& text, intptr_t tag = 0) const;
    void Remove(int item) const;
    void Clear() const;
    // column 1 is the item's own text, 2.. its sub-items.
    std::wstring Text(int item, int column = 1) const;
    void SetText(int item, int column, const std::wstring& text) const;
    intptr_t Tag(int item) const;
    bool Selected(int item) const;
    void SetSelected(int item, bool selected) const;
    bool Checked(int item) const;
    void SetChecked(int item, bool checked) const;
    int SelectedCount() const;
    std::vector<int> SelectedItems() const;  // item numbers, in order
    void SetAllSelected(bool selected) const;
    int SelectedItem() const;                       // focused item, 0 when none
    void SetSelectedItem(int item) const;           // focus and select, deselecting the others
    int TopItem() const;                            // the first item in sight, 1 when the list is empty
    int VisibleCount() const;                       // how many whole items the list shows at once
    int HitTest(float xTwips, float yTwips) const;  // item number or 0
    // Sorts the rows by a column's text, without regard to case, as the list view's own sort.
    void Sort(int column, bool ascending) const;
    void SetRedraw(bool redraw) const;
    void SetItemCount(int count) const;  // reserves room before many adds
    // Owner-data lists (Style::OwnerData) hold no texts: the list asks the source for the text
    // of an item (1-based) and column as it draws; SetItemCount sets the number of items, and
    // RedrawItems shows changed texts.
    void SetItemSource(std::function<std::wstring(int item, int column)> source) const;
    void RedrawItems(int first, int last) const;
};

class StatusBar : public Control {
public:
    using Control::Control;
    static bool Accepts(Kind k) { return k == Kind::StatusBar; }
    void SetPanels(const std::vector<float>& widthsTwips) const;  // last width -1: to the end
    std::wstring PanelText(int panel) const;
    void SetPanelText(int panel, const std::wstring& text) const;
    // A panel's own tool tip (the status bar shows it for a panel whose text does not fit).
    std::wstring PanelToolTip(int panel) const;
    void SetPanelToolTip(int panel, const std::wstring& text) const;
};

class ProgressBar : public Control {
public:
    using Control::Control;
    static bool Accepts(Kind k) { return k == Kind::ProgressBar; }
    void SetRange(int min, int max) const;
    int Value() const;
    void SetValue(int value) const;
};

class Slider : public Control {
public:
    using Control::Control;
    static bool Accepts(Kind k) { return k == Kind::Slider; }
    void SetRange(int min, int max) const;
    int Max() const;
    int Value() const;
    void SetValue(int value) const;  // fires Change when it changes
    void SetTickFrequency(int ticks) const;
    void SetLargeChange(int step) const;  // the step of Page Up/Down and of a click beside the thumb
};

class TabStrip : public Control {
public:
    using Control::Control;
    static bool Accepts(Kind k) { return k == Kind::TabStrip; }
    int Count() const;
    std::wstring TabCaption(int tab) const;
    int SelectedTab() const;             // 1-based
    void SetSelectedTab(int tab) const;  // fires Click
    void SetTabCaption(int tab, const std::wstring& caption) const;
    // A tool tip of its own for one tab (the tabs do not move after they are laid out).
    void SetTabToolTip(int tab, const std::wstring& text) const;
    std::wstring TabToolTip(int tab) const;
    // Room beside and above each caption; narrower tabs fit more of them on the strip. Set it
    // before the tabs' tips, which keep the places of the tabs.
    void SetTabPadding(float twipsX, float twipsY) const;
    // The part of the strip under the tabs where a page goes, in the strip's own pixels.
    RECT PageArea() const;
};

class PictureBox : public Control {
public:
    using Control::Control;
    static bool Accepts(Kind k) { return k == Kind::PictureBox || k == Kind::Frame; }
    void SetBackColor(COLORREF color) const;
};

class ImageBox : public Control {
public:
    using Control::Control;
    static bool Accepts(Kind k) { return k == Kind::Image; }
    void SetIcon(HICON icon) const;
    HICON Icon() const;  // the icon it shows, nullptr for none
    void SetBitmap(HBITMAP bitmap) const;
};

class RichTextBox : public Control {
public:
    using Control::Control;
    static bool Accepts(Kind k) { return k == Kind::RichText; }
    // Loads an RTF (or plain text) file; false when it cannot be read.
    bool LoadFile(const std::wstring& path) const;
    // Replaces the whole content by an RTF document (TextRTF).
    void SetTextRTF(const std::string& rtf) const;
    // Lines wrap at this width in twips from the left edge (RightMargin).
    void SetRightMargin(float twips) const;
};

class Timer {
public:
    explicit Timer(ControlRef ref) : ref_(ref) {}
    static bool Accepts(Kind k) { return k == Kind::Timer; }
    bool Enabled() const;
    void SetEnabled(bool enabled) const;
    int Interval() const;
    void SetInterval(int ms) const;
    void Restart() const;  // stops and starts, so a full interval begins now

private:
    ControlRef ref_;
};

class MenuItem {
public:
    MenuItem(Form* form, MenuInfo* info) : form_(form), info_(info) {}
    bool Checked() const;
    void SetChecked(bool checked) const;
    bool Enabled() const;
    void SetEnabled(bool enabled) const;
    std::wstring Caption() const;
    void SetCaption(const std::wstring& caption) const;
    int Id() const;

private:
    Form* form_;
    MenuInfo* info_;
};

}  // namespace platform
