#pragma once
// Drives a real program as a user would: starts its .exe, finds its windows and message boxes,
// reads their texts, types, presses buttons and drops files on its controls.
#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace platform::testkit {

class RunningProgram {
public:
    // Starts the program (a path relative to the test's folder or absolute) with a command line.
    RunningProgram(const std::wstring& exe, const std::wstring& args = {}, const std::wstring& workDir = {});
    ~RunningProgram();  // ends the program if it still runs
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    bool Started() const { return process_ != nullptr; }
    DWORD Id() const { return id_; }
    // Waits for the end; false on time-out. The exit code goes to *code.
    bool WaitForExit(std::chrono::milliseconds timeout, DWORD* code = nullptr) const;

    // A visible top-level window of the program with this caption (message boxes included).
    HWND WaitForWindow(const std::wstring& caption, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    // A message box of the program (any caption) that is not in the list of known windows.
    HWND WaitForMessageBox(std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    std::vector<HWND> TopWindows() const;
    // A top-level window of the program, shown or hidden, that fits; nullptr if there is none.
    HWND FindTopWindow(const std::function<bool(HWND)>& fits) const;

private:
    HANDLE process_ = nullptr;
    DWORD id_ = 0;
};

// Polls the condition until it holds or the time is up; returns the condition. It hands on no
// messages of the test's own windows (PumpUntil does).
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(10));

std::wstring TextOf(HWND window);
std::wstring ClassOf(HWND window);
// The first descendant whose text is exactly this (and of this class, if given).
HWND FindChild(HWND parent, const std::wstring& text, const wchar_t* className = nullptr);
// Descendants of a class in creation order.
std::vector<HWND> ChildrenOfClass(HWND parent, const wchar_t* className);
// The text of a message box (its static text, lines joined by CR LF as the box shows them).
std::wstring MessageBoxText(HWND box);

// Presses a button without waiting for what the click does (it may open a modal box).
void Press(HWND button);
// Sets an edit control's text as typing would (the program sees its change notification).
void SetText(HWND edit, const std::wstring& text);
// Drops files from the shell onto a control of another program.
bool DropFiles(const RunningProgram& program, HWND target, const std::vector<std::wstring>& files);

}  // namespace platform::testkit
