// Measures under Wine how long the editor window takes to fill its type list when
// HKEY_CLASSES_ROOT holds a number of extra file types (each an extension whose default value
// names its class), then removes them again.
//   context-menu-editor/bench/run.sh [extra types]
#include "context-menu-editor/core/ExportScript.h"
#include "context-menu-editor/core/Texts.h"
#include "context-menu-editor/shell/MainForm.h"
#include "context-menu-editor/shell/MainFormLayout.h"
#include "context-menu-editor/shell/RegistryTypeKeys.h"
#include "platform/forms/Runtime.h"
#include "toolbox/core/Stopwatch.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::wstring Extension(int i) { return L".ruvonbench" + std::to_wstring(i); }

void SetTypes(int count, bool add) {
    for (int i = 0; i < count; ++i) {
        if (!add) {
            RegDeleteTreeW(HKEY_CLASSES_ROOT, Extension(i).c_str());
            continue;
        }
        HKEY key = nullptr;
        if (RegCreateKeyExW(HKEY_CLASSES_ROOT, Extension(i).c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                            nullptr))
            continue;
        const std::wstring value = L"ruvonbench.file" + std::to_wstring(i);
        RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(key);
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const int extra = argc > 1 ? _wtoi(argv[1]) : 5000;
    platform::InitRuntime(ruvon::kTitle);
    SetTypes(extra, true);
    for (int run = 1; run <= 3; ++run) {
        size_t n = 0;
        const double s = toolbox::Seconds([&] {
            ruvon::RegistryTypeKeys keys;
            n = ruvon::CollectTypeItems(keys).size();
        });
        std::printf("run %d: %zu keys read from the registry alone in %.3f s\n", run, n, s);
    }
    {
        ruvon::MainForm form;
        form.Show();
        form.Ctl<platform::OptionButton>(L"Option1", ruvon::kOptFiles).SetValue(true);
        for (int run = 1; run <= 3; ++run) {
            const double s = toolbox::Seconds(
                [&] { form.Ctl<platform::Button>(L"Btn", ruvon::kBtnRefresh).Press(); });  // "&Auffrischen"
            std::printf("run %d: %d items in the type list, filled in %.3f s\n", run,
                        form.Ctl<platform::ComboBox>(L"TypeList").ListCount(), s);
        }
        form.Unload();
    }
    SetTypes(extra, false);
    return 0;
}
