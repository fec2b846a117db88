// Brevix: keeps e-mail recipients and types them into a mail program by key scripts.
#include "MainFormLayout.h"
#include "MainForm.h"
#include "Runtime.h"
#include "Texts.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    platform::InitRuntime(brevix::kTitle);
    brevix::MainForm form;
    form.Show();
    return platform::RunMessageLoop();
}
