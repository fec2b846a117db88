#include "file-splitter/restore/FolderDialog.h"

#include "file-splitter/core/RestoreTexts.h"

#include <windows.h>

#include <vector>

namespace trenzo {
namespace {

constexpr WORD kPromptId = 100;
constexpr WORD kFolderId = 101;
constexpr WORD kButtonClass = 0x0080, kEditClass = 0x0081, kStaticClass = 0x0082;

// Builds a dialog template in memory: a header and DWORD-aligned items.
class Template {
public:
    void Header(const wchar_t* title, WORD items, short cx, short cy) {
        Dword(DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU);
        Dword(0);
        Word(items);
        Word(0), Word(0), Word(static_cast<WORD>(cx)), Word(static_cast<WORD>(cy));
        Word(0), Word(0);  // no menu, standard class
        Text(title);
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

struct DialogState {
    const std::wstring* prompt;
    std::wstring folder;
};

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wp, LPARAM lp) {
    auto* state = reinterpret_cast<DialogState*>(GetWindowLongPtrW(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        state = reinterpret_cast<DialogState*>(lp);
        SetWindowLongPtrW(dialog, DWLP_USER, lp);
        SetDlgItemTextW(dialog, kPromptId, state->prompt->c_str());
        SetDlgItemTextW(dialog, kFolderId, state->folder.c_str());
        SetForegroundWindow(dialog);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wp) == IDOK) {
            const int length = GetWindowTextLengthW(GetDlgItem(dialog, kFolderId));
            std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
            GetDlgItemTextW(dialog, kFolderId, text.data(), length + 1);
            text.resize(static_cast<std::size_t>(length));
            state->folder = text;
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        if (LOWORD(wp) == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

}  // namespace

std::optional<std::wstring> AskText(const wchar_t* title, const std::wstring& prompt, const std::wstring& text) {
    Template dialog;
    dialog.Header(title, 4, 260, 78);
    dialog.Item(kStaticClass, L"", kPromptId, SS_LEFT, 7, 7, 246, 24);
    dialog.Item(kEditClass, L"", kFolderId, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 7, 34, 246, 13);
    dialog.Item(kButtonClass, zulk::kOkButton, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 146, 57, 50, 14);
    dialog.Item(kButtonClass, zulk::kCancelButton, IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 203, 57, 50, 14);
    DialogState state{&prompt, text};
    if (DialogBoxIndirectParamW(GetModuleHandleW(nullptr), dialog.Get(), nullptr, DialogProc,
                                reinterpret_cast<LPARAM>(&state)) != IDOK)
        return std::nullopt;
    return state.folder;
}

}  // namespace trenzo
