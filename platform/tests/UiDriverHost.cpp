// A small program for the end-to-end test of the UI driver, made of the platform alone: a window
// with a framed rich-text box that shows the help file beside the program, an about button that
// opens a message box and an OK button that ends it.
#include "platform/forms/Form.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Runtime.h"

#include <windows.h>

#include <string>

namespace {

using namespace platform;

// clang-format off
const ControlLayout kControls[] = {
    {.name = L"Frame1", .kind = Kind::Frame, .caption = L"Anleitung", .left = 60, .top = 60, .width = 4800,
     .height = 3000},
    {.name = L"Text1", .kind = Kind::RichText, .left = 120, .top = 240, .width = 4560, .height = 2640,
     .container = L"Frame1"},
    {.name = L"About", .kind = Kind::Button, .caption = L"&\u00DCber ...", .left = 2280, .top = 3180, .width = 1200,
     .height = 372},
    {.name = L"Ok", .kind = Kind::Button, .caption = L"&OK", .left = 3660, .top = 3180, .width = 1200, .height = 372,
     .style = Style::Default | Style::Cancel},
};
// clang-format on

const FormLayout kLayout{
    .caption = L"Hilfe", .width = 4920, .height = 3660, .style = FormStyle::FixedDialog, .controls = kControls};

class HostForm : public Form {
public:
    HostForm() : Form(kLayout) {
        On(L"About", Event::Click, &HostForm::About_Click);
        On(L"Ok", Event::Click, &HostForm::Ok_Click);
    }

protected:
    void Form_Load() override { Ctl<RichTextBox>(L"Text1").LoadFile(AppPath() + L"\\help.rtf"); }

private:
    void About_Click() {
        MsgBox(L"DIE Wahlhilfe f\u00FCr Windows 95/NT\r\rEin Gastgeber f\u00FCr Tests.", vbInformation, L"Wendal");
    }
    void Ok_Click() { Unload(); }
};

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    InitRuntime(L"Hilfe");
    HostForm form;
    form.Show();
    return RunMessageLoop();
}
