// Brevix benchmark, run by hand (see the README): the start with 10,000 recipients and 100
// clients in the files, the save of both files, and the transfer of 100 recipients into the
// stand-in mail window beside the same keys sent in one piece without any wait.
#include "mail-recipients/core/LineFiles.h"
#include "mail-recipients/core/Texts.h"
#include "mail-recipients/shell/MainForm.h"
#include "mail-recipients/shell/MainFormLayout.h"
#include "platform/forms/Form.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Runtime.h"
#include "toolbox/core/Stopwatch.h"
#include "platform/files/SafeFile.h"

#include <windows.h>

#include <cstdio>
#include <string>

using namespace brevix;
using toolbox::Seconds;

namespace {

constexpr int kRecipients = 10000, kClients = 100, kTyped = 100;
constexpr const wchar_t* kStandInTitle = L"Brevix Messung";

std::wstring Folder() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    std::wstring folder = std::wstring(temp) + L"BrevixBench\\";
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

void WriteFiles(const std::wstring& folder) {
    std::vector<Recipient> recipients;
    for (int i = 0; i < kRecipients; ++i) {
        const std::wstring n = std::to_wstring((i * 7919) % kRecipients);  // not in sorted order
        recipients.push_back({L"Empf\u00E4nger " + n, L"e" + n + L"@example.de", L"Notiz\r\nzu " + n});
    }
    std::vector<Client> clients;
    for (int i = 0; i < kClients; ++i)
        clients.push_back({L"Client " + std::to_wstring(i), kStandInTitle, L"{Name}{TAB}{Adresse}~", L""});
    platform::WriteFileSafely(folder + kRecipientFile, FormatRecipients(recipients));
    platform::WriteFileSafely(folder + kClientFile, FormatClients(clients));
    DeleteFileW((folder + kOptionsFile).c_str());
}

HWND StartStandIn(PROCESS_INFORMATION& pi) {
    const std::wstring path = platform::AppPath() + L"\\MailWindowStandIn.exe";
    std::wstring line = L"\"" + path + L"\" " + kStandInTitle;
    STARTUPINFOW si{};
    si.cb = sizeof si;
    if (!CreateProcessW(path.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return nullptr;
    for (int i = 0; i < 200; ++i) {
        if (HWND w = FindWindowW(L"PandrelMailWindowStandIn", kStandInTitle)) return w;
        Sleep(50);
    }
    return nullptr;
}

size_t TextLength(HWND standIn) {
    HWND edit = FindWindowExW(standIn, nullptr, L"EDIT", nullptr);
    return static_cast<size_t>(SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0));
}

void ClearText(HWND standIn) { SetWindowTextW(FindWindowExW(standIn, nullptr, L"EDIT", nullptr), L""); }

// The same keys as characters and Tab and Enter, sent at once; returns when the window shows them all.
double RawTyping(HWND standIn, const std::vector<std::wstring>& names, const std::vector<std::wstring>& addresses,
                 size_t expected) {
    std::vector<INPUT> events;
    auto add = [&](WORD vk, wchar_t c) {
        for (bool up : {false, true}) {
            INPUT in{};
            in.type = INPUT_KEYBOARD;
            in.ki.wVk = vk;
            in.ki.wScan = c;
            in.ki.dwFlags = (vk ? 0 : KEYEVENTF_UNICODE) | (up ? KEYEVENTF_KEYUP : 0);
            events.push_back(in);
        }
    };
    for (size_t i = 0; i < names.size(); ++i) {
        for (wchar_t c : names[i]) add(0, c);
        add(VK_TAB, 0);
        for (wchar_t c : addresses[i]) add(0, c);
        add(VK_RETURN, 0);
    }
    SetForegroundWindow(standIn);
    Sleep(200);
    return Seconds([&] {
        SendInput(static_cast<UINT>(events.size()), events.data(), sizeof(INPUT));
        const ULONGLONG giveUp = GetTickCount64() + 120000;
        while (TextLength(standIn) < expected && GetTickCount64() < giveUp) Sleep(1);
    });
}

}  // namespace

int wmain() {
    platform::InitRuntime(kTitle);
    platform::SetMsgBoxResponder([](const platform::MsgBoxCall& call) {
        std::fwprintf(stderr, L"message: %ls\n", call.prompt.c_str());
        return static_cast<int>(platform::vbOK);
    });
    const std::wstring folder = Folder();
    WriteFiles(folder);

    std::unique_ptr<MainForm> form;
    const auto startForm = [&] {
        form = std::make_unique<MainForm>(folder);
        form->Show();
    };
    const double startTime = Seconds(startForm);
    std::printf("start with %d recipients and %d clients (file in shuffled order): %.3f s\n", kRecipients, kClients,
                startTime);

    // One change in each list, so both are written at the end.
    form->RecipientDialog().SetValues({L"Neu", L"neu@example.de", L""});
    form->SaveDataInAdrDialog();
    form->ClientDialog().SetValues({L"Neu", L"x", L"{Name}", L""});
    form->SaveDataInMcDialog();
    std::printf("save of both lists and the options: %.3f s\n", Seconds([&] { form->Unload(); }));

    // The files as Brevix writes them, in the order of its lists.
    std::printf("start from the files as saved (list order): %.3f s\n", Seconds(startForm));
    form->RecipientDialog().SetValues({L"Neu 2", L"neu@example.de", L""});
    form->SaveDataInAdrDialog();
    std::printf("save again: %.3f s\n", Seconds([&] { form->Unload(); }));

    // Typing: 100 recipients into the stand-in window.
    PROCESS_INFORMATION pi{};
    HWND standIn = StartStandIn(pi);
    if (!standIn) {
        std::printf("stand-in window not started\n");
        return 1;
    }
    form = std::make_unique<MainForm>(folder);
    form->Show();
    const auto list = form->Ctl<platform::ListBox>(L"AdrList");
    std::vector<std::wstring> names, addresses;
    size_t expected = 0;
    for (int i = 0; i < kTyped; ++i) {
        list.SetSelected(i, true);
        const Recipient r = form->Recipients().At(i);
        names.push_back(r.name);
        addresses.push_back(r.address);
        expected += names.back().size() + 1 + addresses.back().size() + 2;
    }
    list.SetListIndex(0);
    int clientIndex = 0;
    for (int i = 0; i < form->Clients().Count(); ++i)
        if (form->Clients().At(i).title == kStandInTitle) clientIndex = i;
    form->Ctl<platform::ListBox>(L"McList").SetListIndex(clientIndex);

    const double transfer = Seconds([&] { form->Ctl<platform::Button>(L"Btn", kTransferButton).Press(); });
    const size_t typed = TextLength(standIn);
    std::printf("transfer of %d recipients (%zu characters): %.3f s, %s\n", kTyped, expected, transfer,
                typed == expected ? "all arrived" : "INCOMPLETE");
    form->Unload();

    ClearText(standIn);
    const double raw = RawTyping(standIn, names, addresses, expected);
    std::printf("same keys in one SendInput, until the window shows them all: %.3f s\n", raw);
    std::printf("transfer / window's own pace: %.2f\n", transfer / raw);

    TerminateProcess(pi.hProcess, 0);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    return 0;
}
