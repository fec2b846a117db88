#include "platform/dialogs/InputBox.h"

#include "platform/forms/MsgBox.h"
#include "platform/texts/Texts.h"

#include <windows.h>

#include <vector>

namespace platform {
namespace {

constexpr WORD kPromptId = 100;
constexpr WORD kTextId = 101;
constexpr WORD kButtonClass = 0x0080, kEditClass = 0x0081, kStaticClass = 0x0082;

// Builds a dialog template in memory: a header and DWORD-aligned items. A template needs no
// form machinery, so a small program (the restore program on a disk) stays small.
class Template {
public:
    void Header(const std::wstring& title, WORD items, short cx, short cy) {
        Dword(DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU);
        Dword(0);
        Word(items);
        Word(0), Word(0), Word(static_cast<WORD>(cx)), Word(static_cast<WORD>(cy));
        Word(0), Word(0);  // no menu, standard class
        Text(title.c_str());
        Word(8);
        Text(L"MS Shell Dlg");
    }
    void Item(WORD cls, const wchar_t* text, WORD id, DWORD style, short x, short y, short cx, short cy) {
        while (words_.size() % 2 != 0) Word(0);
        Dword(style | WS_CHILD | WS_VISIBLE);
        Dword(0);
        Word(static_cast<WORD>(x)), Word(static_cast<WORD>(y)), Word(static_cast<WORD>(cx)),
            Word(static_cast<WORD>(cy));
        Word(id);
        Word(0xFFFF), Word(cls);
        Text(text);
        Word(0);
    }
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    void Word(WORD w) { words_.push_back(w); }
    void Dword(DWORD d) { Word(LOWORD(d)), Word(HIWORD(d)); }
    void Text(const wchar_t* text) {
        for (; *text; ++text) Word(static_cast<WORD>(*text));
        Word(0);
    }
    std::vector<WORD> words_;
};

struct BoxState {
    std::wstring prompt;
    std::wstring text;
};

INT_PTR CALLBACK BoxProc(HWND box, UINT message, WPARAM wp, LPARAM lp) {
    auto* state = reinterpret_cast<BoxState*>(GetWindowLongPtrW(box, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        state = reinterpret_cast<BoxState*>(lp);
        SetWindowLongPtrW(box, DWLP_USER, lp);
        SetDlgItemTextW(box, kPromptId, state->prompt.c_str());
        SetDlgItemTextW(box, kTextId, state->text.c_str());
        SetForegroundWindow(box);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wp) == IDOK) {
            const int length = GetWindowTextLengthW(GetDlgItem(box, kTextId));
            std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
            GetDlgItemTextW(box, kTextId, text.data(), length + 1);
            text.resize(static_cast<std::size_t>(length));
            state->text = text;
            EndDialog(box, IDOK);
            return TRUE;
        }
        if (LOWORD(wp) == IDCANCEL) {
            EndDialog(box, IDCANCEL);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

InputBoxResponder& Responder() {
    static InputBoxResponder responder;
    return responder;
}

}  // namespace

std::optional<std::wstring> InputBox(const std::wstring& prompt, const std::wstring& title, const std::wstring& text) {
    const InputBoxRequest request{prompt, title.empty() ? AppTitle() : title, text};
    if (Responder()) return Responder()(request);
    Template box;
    box.Header(request.title, 4, 260, 78);
    box.Item(kStaticClass, L"", kPromptId, SS_LEFT, 7, 7, 246, 24);
    box.Item(kEditClass, L"", kTextId, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 7, 34, 246, 13);
    box.Item(kButtonClass, kInputBoxOk, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 146, 57, 50, 14);
    box.Item(kButtonClass, kInputBoxCancel, IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 203, 57, 50, 14);
    BoxState state{PromptForDisplay(prompt), text};
    if (DialogBoxIndirectParamW(GetModuleHandleW(nullptr), box.Get(), GetActiveWindow(), BoxProc,
                                reinterpret_cast<LPARAM>(&state)) != IDOK)
        return std::nullopt;
    return state.text;
}

InputBoxResponder SetInputBoxResponder(InputBoxResponder responder) {
    InputBoxResponder previous = std::move(Responder());
    Responder() = std::move(responder);
    return previous;
}

}  // namespace platform
