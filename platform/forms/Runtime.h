#pragma once
// Services of the old windowing runtime that the programs use outside their forms.
#include "platform/system/ExePath.h"

#include <cmath>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Sets up what every program needs before its first form: OLE (file drops), the common
// controls and the title of its message boxes. Call once at the start of wWinMain.
void InitRuntime(const std::wstring& appTitle);

// Screen geometry; the twip is 1/1440 inch.
float TwipsPerPixelX();
float TwipsPerPixelY();
// A length in twips as whole pixels, at twipsPerPixel (a form's or the screen's).
inline int TwipsToPixels(float twips, float twipsPerPixel) {
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}
float ScreenWidth();   // twips
float ScreenHeight();  // twips

// Hands pending window messages on, so the windows stay live during a long handler.
void DoEvents();

// The program folder as the runtime reports it: no trailing backslash, except a drive root.
std::wstring AppPath();
// The executable's name without folder and extension.
std::wstring ExeName();
// True when another instance of this program is already running.
bool PrevInstance();
// Brings the running copy's window (the form with this caption) to the front, restored when it
// was minimized; false when there is none.
bool BringRunningCopyForward(const std::wstring& title);
// The command line after the program's own name, as the runtime's Command function gives it.
std::wstring CommandLineArgs();

// An error no handler trapped: the runtime's error box ("Laufzeitfehler: ..."), then the
// program ends. Every window procedure, menu command and queued call ends up here.
void ReportRuntimeError(const char* what);
// Text for an exception's what(): one byte per character as ReportRuntimeError reads it back,
// '?' for a character beyond Latin-1.
inline std::string ErrorText(std::wstring_view text) {
    std::string narrow;
    for (wchar_t c : text) narrow += c < 256 ? static_cast<char>(c) : '?';
    return narrow;
}
// Tests replace the ending to see the box and carry on; an empty hook restores it. Returns
// the previous hook.
std::function<void(int exitCode)> SetProgramEndHook(std::function<void(int exitCode)> hook);

void Beep();
// Tests listen for the beep instead of the speaker; an empty hook restores the speaker.
// Returns the previous hook.
std::function<void()> SetBeepHook(std::function<void()> hook);
// Starts a program; false when it could not be started.
bool StartProgram(const std::wstring& commandLine, bool showNormal = true);

std::wstring ClipboardText();
void SetClipboardText(const std::wstring& text);

}  // namespace platform
