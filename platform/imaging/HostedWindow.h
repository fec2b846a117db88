#pragma once
// The child windows of the imaging layer's own controls: each fills a host window of the form
// (a picture box) and finds its object through the window's user data.
#include <windows.h>

#include <functional>

namespace platform {

// Registers the class once and creates the window over the host's whole client area.
HWND CreateHostedWindow(HWND host, const wchar_t* className, WNDPROC proc, DWORD style, void* self);
// Takes the host's whole client area again.
void FillHost(HWND window, HWND host);
// Detaches the object and destroys the window, if it is still there.
void DestroyHostedWindow(HWND window);
// Paints for WM_PAINT (the part to repaint) and for WM_PRINTCLIENT (the whole client area into
// the device context given, so what the window shows can be read back). False for other messages.
bool PaintMessage(HWND window, UINT msg, WPARAM wp, const std::function<void(HDC dc, const RECT& part)>& paint);

}  // namespace platform
