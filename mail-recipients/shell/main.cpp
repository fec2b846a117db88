// Brevix: keeps e-mail recipients and types them into a mail program by key scripts.
#include "mail-recipients/core/Texts.h"
#include "mail-recipients/shell/MainForm.h"
#include "mail-recipients/shell/MainFormLayout.h"
#include "platform/forms/Runtime.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    platform::InitRuntime(brevix::kTitle);
    brevix::MainForm form;
    form.Show();
    return platform::RunMessageLoop();
}
