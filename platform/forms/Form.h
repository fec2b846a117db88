#pragma once
// The form base: creates a window and its controls from a FormLayout, and dispatches the
// controls' notifications to handlers named Control_Event.
#include "platform/forms/Controls.h"
#include "platform/forms/FormLayout.h"

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class Event {
    Click,
    DblClick,
    Change,
    Scroll,
    KeyPress,
    KeyDown,
    KeyUp,
    MouseDown,
    MouseUp,
    MouseMove,
    GotFocus,
    LostFocus,
    Timer,
    ColumnClick,
    ItemClick,
    ItemCheck,
    OLEDragDrop,
    SelectionChange,  // list view: rows were selected or deselected, by the user or by code
};

// Why a form is being unloaded (QueryUnload's UnloadMode).
enum UnloadMode : int { vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2, vbAppTaskManager = 3 };

// Mouse buttons and shift state as the runtime reports them.
enum : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

struct EventArgs {
    int index = -1;      // control-array index
    int number = 0;      // column (ColumnClick) or item (ItemClick, ItemCheck), 1-based
    int* key = nullptr;  // KeyPress: key ascii; KeyDown/KeyUp: key code. Set to 0 to swallow.
    int shift = 0;
    int button = 0;
    float x = 0, y = 0;  // twips
    const std::vector<std::wstring>* files = nullptr;
};

class Form {
public:
    explicit Form(const FormLayout& layout);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Creates the window (running Form_Load) unless it exists; Show also makes it visible.
    void Load();
    void Show();
    void Hide();
    // Repaints the window and its controls at once, not when the message loop next runs.
    void Refresh() const;
    // Shows the form modal to its owner and returns when it is hidden or unloaded.
    void ShowModal(Form* owner = nullptr);
    // Unloads the form: QueryUnload and Unload may cancel. Returns true when it is gone.
    bool Unload(int mode = vbFormCode);
    bool Loaded() const { return hwnd_ != nullptr; }
    bool Visible() const;
    bool Minimized() const;

    HWND hwnd() const { return hwnd_; }
    std::wstring Caption() const;
    void SetCaption(const std::wstring& caption);
    // Outer window position and size in twips.
    float Left() const;
    float Top() const;
    float Width() const;
    float Height() const;
    float ScaleWidth() const;  // client area, twips
    float ScaleHeight() const;
    void Move(float left, float top);
    void Move(float left, float top, float width, float height);
    void SetEnabled(bool enabled);
    // False while a modal dialog or message box of the program is open over the form.
    bool Enabled() const;
    void SetMousePointerBusy(bool busy);  // hourglass over the whole form
    void SetTopMost(bool topMost);
    void Activate();  // bring to the foreground
    // Makes the form's thread the foreground one without showing a hidden form: a popup menu
    // opened from a tray icon closes on a click elsewhere only then.
    void TakeForeground();
    void SetIcon(HICON icon);  // the window's large icon (task switcher, taskbar)
    HICON ClassIcon() const;   // the icon its window class was registered with

    // Controls by name and control-array index.
    // Ctl<T> on a control of another kind is a fault (see SetStrictBindings).
    template <class C>
    C Ctl(const wchar_t* name, int index = -1) const {
        const ControlRef ref = Ref(name, index);
        if (!C::Accepts(ref.kind())) BindingFault(L"Ctl<> of another kind: ", name);
        return C(ref);
    }
    ControlRef Ref(const wchar_t* name, int index = -1) const;
    bool Has(const wchar_t* name, int index = -1) const;
    std::vector<int> Indices(const wchar_t* name) const;
    MenuItem Menu(const wchar_t* name, int index = -1) const;

    // Opens a top-level menu as a popup at the mouse; the default entry is shown bold.
    // Runs the chosen entry's Click before it returns.
    void PopupMenu(const wchar_t* menuName, const wchar_t* defaultItem = nullptr, int defaultIndex = -1);

    // Popup menus in tests: the hook is told the menu and its default entry and names the
    // entry chosen (an empty name: the menu was dismissed).
    struct PopupChoice {
        std::wstring name;
        int index = -1;
    };
    using PopupResponder = std::function<PopupChoice(const std::wstring& menu, const std::wstring& defaultItem)>;
    static PopupResponder SetPopupResponder(PopupResponder responder);

    // Runs the function from the message loop once the current handler (Form_Load, say) has
    // returned: work that needs the loaded, running window.
    void RunAfterLoad(std::function<void()> work);

    // Tool tips of all controls on or off.
    void SetToolTipsEnabled(bool enabled);
    // Sets one control's tool tip at run time (Control::SetToolTip).
    void SetToolTip(ControlInfo& info, const std::wstring& text);
    // Turns one control on or off (Control::SetEnabled); the focus does not stay behind in it.
    void SetControlEnabled(ControlInfo& info, bool enabled);

    // Sends an event to its handler as the window would (tests and programs that fire events).
    void Fire(const wchar_t* control, Event event, EventArgs args = {});
    void FireMenuClick(const wchar_t* menuName, int index = -1);
    // A control's own event, as its wrapper raises it when code changes its value.
    void Notify(ControlInfo& info, Event event, EventArgs args = {}) { Dispatch(info, event, args); }

    // Binds a handler. The signature says which arguments it takes; control-array handlers
    // take the index first (Btn_Click(int index)). A name the form's table does not have is a
    // fault (see SetStrictBindings).
    template <class F>
    void On(const wchar_t* control, Event event, void (F::*h)());
    template <class F>
    void On(const wchar_t* control, Event event, void (F::*h)(int));
    template <class F>
    void On(const wchar_t* control, Event event, void (F::*h)(int&));
    template <class F>
    void On(const wchar_t* control, Event event, void (F::*h)(int, int&));
    template <class F>
    void On(const wchar_t* control, Event event, void (F::*h)(int&, int));
    template <class F>
    void On(const wchar_t* control, Event event, void (F::*h)(int, int&, int));
    template <class F>
    void On(const wchar_t* control, Event event, void (F::*h)(int, int, float, float));
    template <class F>
    void On(const wchar_t* control, Event event, void (F::*h)(int, int, int, float, float));
    template <class F>
    void On(const wchar_t* control, Event event, void (F::*h)(const std::vector<std::wstring>&));
    template <class F>
    void On(const wchar_t* control, Event event, void (F::*h)(int, const std::vector<std::wstring>&));
    // Drops with the drop point (twips, in the control's coordinates).
    template <class F>
    void On(const wchar_t* control, Event event, void (F::*h)(const std::vector<std::wstring>&, float, float));
    // Menu entries: Click of the entry named.
    template <class F>
    void OnMenu(const wchar_t* menu, void (F::*h)());
    template <class F>
    void OnMenu(const wchar_t* menu, void (F::*h)(int));

    // Faults of a program's bindings (On or OnMenu with a name missing from the table, Ctl<T>
    // of another kind): strict, they throw std::logic_error at once; otherwise they are
    // ignored. Strict in debug builds; the test main makes it strict too.
    static void SetStrictBindings(bool strict);

    // Modal forms in tests: the hook gets the loaded form instead of a modal loop and must
    // leave it hidden or unloaded. An empty hook restores the real modal loop.
    using ModalResponder = std::function<void(Form&)>;
    static ModalResponder SetModalResponder(ModalResponder responder);

    float TwipsPerPixelX() const { return tppX_; }
    float TwipsPerPixelY() const { return tppY_; }

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {}
    virtual void Form_Unload(int& /*cancel*/) {}
    virtual void Form_Resize() {}
    virtual void Form_MouseMove(int /*button*/, int /*shift*/, float /*x*/, float /*y*/) {}
    // Messages a form handles itself (tray callbacks, WM_APP posts); return true when handled.
    virtual bool Form_Message(UINT /*msg*/, WPARAM /*wp*/, LPARAM /*lp*/, LRESULT& /*result*/) { return false; }

private:
    struct Handler {
        std::function<void(EventArgs&)> call;
    };
    void Bind(const wchar_t* control, Event event, std::function<void(EventArgs&)> call);
    void BindMenu(const wchar_t* menu, std::function<void(int)> call);
    static void BindingFault(const wchar_t* what, const wchar_t* name);
    void Dispatch(ControlInfo& info, Event event, EventArgs args);
    bool IsBound(const std::wstring& control, Event event) const;
    void CreateControls();
    void CreateMenus();
    void DestroyWindowState();
    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp);
    LRESULT ControlProc(ControlInfo& info, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    bool OnCommand(WPARAM wp, LPARAM lp);
    bool OnNotify(LPARAM lp, LRESULT& result);
    // The keyboard of the form (FormKeys.cpp).
    bool TranslateKey(MSG& msg);
    bool AccessKey(wchar_t key, HWND focusWindow);
    std::vector<ControlInfo*> TabOrder() const;
    bool TakesPart(HWND hwnd) const;
    HWND NextTabStop(HWND from, bool previous, bool after = true) const;
    void MoveFocus(HWND to);
    // As the dialog manager does on activation: the focus goes back to the control that had it,
    // else to the first one in tab order. False when no control can take it.
    bool RestoreFocus();
    void FocusIfActive();
    friend bool TranslateFormKeys(MSG& msg);
    ControlInfo* FindByHwnd(HWND hwnd);
    ControlInfo* FindById(int id);
    void FireDrop(ControlInfo& info, const std::vector<std::wstring>& files);
    HWND ContainerOf(const ControlLayout& row) const;

    static LRESULT CALLBACK StaticWindowProc(HWND, UINT, WPARAM, LPARAM);
    static LRESULT CALLBACK StaticControlProc(HWND, UINT, WPARAM, LPARAM);

    const FormLayout& layout_;
    HWND hwnd_ = nullptr;
    HWND toolTip_ = nullptr;
    HWND lastFocus_ = nullptr;  // the control that had the focus when the form was last deactivated
    // A control turned off with the focus, and the control the focus went on to: it comes back
    // when the first is turned on again and no other control has taken it meanwhile.
    HWND focusLentFrom_ = nullptr;
    HWND focusLentTo_ = nullptr;
    HMENU menuBar_ = nullptr;
    float tppX_ = 15, tppY_ = 15;
    bool creating_ = false;
    bool unloading_ = false;
    std::vector<std::unique_ptr<ControlInfo>> controls_;
    std::vector<std::unique_ptr<MenuInfo>> menus_;
    std::map<std::pair<std::wstring, Event>, Handler> handlers_;
    std::map<std::wstring, std::function<void(int)>> menuHandlers_;
    std::vector<std::function<void()>> afterLoad_;
};

// Runs the message loop until the last form is unloaded; returns the exit code.
int RunMessageLoop();

// Hands a message from a message loop to the keyboard of the form it belongs to (Tab, Escape,
// Enter, arrows, access keys), as the dialog manager does for a dialog. Returns true when it
// was handled there; otherwise the loop translates and dispatches it.
bool TranslateFormKeys(MSG& msg);

// Template definitions of the typed bindings.
template <class F>
void Form::On(const wchar_t* c, Event e, void (F::*h)()) {
    Bind(c, e, [this, h](EventArgs&) { (static_cast<F*>(this)->*h)(); });
}
template <class F>
void Form::On(const wchar_t* c, Event e, void (F::*h)(int)) {
    const bool numbered = e == Event::ColumnClick || e == Event::ItemClick || e == Event::ItemCheck;
    Bind(c, e, [this, h, numbered](EventArgs& a) { (static_cast<F*>(this)->*h)(numbered ? a.number : a.index); });
}
template <class F>
void Form::On(const wchar_t* c, Event e, void (F::*h)(int&)) {
    Bind(c, e, [this, h](EventArgs& a) { (static_cast<F*>(this)->*h)(*a.key); });
}
template <class F>
void Form::On(const wchar_t* c, Event e, void (F::*h)(int, int&)) {
    Bind(c, e, [this, h](EventArgs& a) { (static_cast<F*>(this)->*h)(a.index, *a.key); });
}
template <class F>
void Form::On(const wchar_t* c, Event e, void (F::*h)(int&, int)) {
    Bind(c, e, [this, h](EventArgs& a) { (static_cast<F*>(this)->*h)(*a.key, a.shift); });
}
template <class F>
void Form::On(const wchar_t* c, Event e, void (F::*h)(int, int&, int)) {
    Bind(c, e, [this, h](EventArgs& a) { (static_cast<F*>(this)->*h)(a.index, *a.key, a.shift); });
}
template <class F>
void Form::On(const wchar_t* c, Event e, void (F::*h)(int, int, float, float)) {
    Bind(c, e, [this, h](EventArgs& a) { (static_cast<F*>(this)->*h)(a.button, a.shift, a.x, a.y); });
}
template <class F>
void Form::On(const wchar_t* c, Event e, void (F::*h)(int, int, int, float, float)) {
    Bind(c, e, [this, h](EventArgs& a) { (static_cast<F*>(this)->*h)(a.index, a.button, a.shift, a.x, a.y); });
}
template <class F>
void Form::On(const wchar_t* c, Event e, void (F::*h)(const std::vector<std::wstring>&)) {
    Bind(c, e, [this, h](EventArgs& a) { (static_cast<F*>(this)->*h)(*a.files); });
}
template <class F>
void Form::On(const wchar_t* c, Event e, void (F::*h)(int, const std::vector<std::wstring>&)) {
    Bind(c, e, [this, h](EventArgs& a) { (static_cast<F*>(this)->*h)(a.index, *a.files); });
}
template <class F>
void Form::On(const wchar_t* c, Event e, void (F::*h)(const std::vector<std::wstring>&, float, float)) {
    Bind(c, e, [this, h](EventArgs& a) { (static_cast<F*>(this)->*h)(*a.files, a.x, a.y); });
}
template <class F>
void Form::OnMenu(const wchar_t* m, void (F::*h)()) {
    BindMenu(m, [this, h](int) { (static_cast<F*>(this)->*h)(); });
}
template <class F>
void Form::OnMenu(const wchar_t* m, void (F::*h)(int)) {
    BindMenu(m, [this, h](int index) { (static_cast<F*>(this)->*h)(index); });
}

}  // namespace platform
