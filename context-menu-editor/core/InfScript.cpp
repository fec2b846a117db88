#include "context-menu-editor/core/InfScript.h"

#include "context-menu-editor/core/QuoteTidying.h"
#include "toolbox/core/Cp1252.h"

namespace ruvon {
namespace {

std::wstring Quoted(const std::wstring& text) { return L"\"" + InfQuoted(text) + L"\""; }

// A value as a line holds it: each line break (CR LF, CR or LF) a blank, so the line stays one.
std::wstring OneLine(const std::wstring& text) {
    std::wstring out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != L'\r' && text[i] != L'\n') {
            out += text[i];
            continue;
        }
        out += L' ';
        if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
    }
    return out;
}

}  // namespace

std::vector<std::wstring> InfLines(const InfScript& script) {
    InfScript s = script;
    for (std::wstring* value : {&s.entryText, &s.command, &s.object, &s.infName, &s.timeTag}) *value = OneLine(*value);
    const std::wstring verbKey = L"HKCR,\"%Object%\"\\shell\\\"%RegBranch%\"";
    const std::wstring uninstallKey = L"HKLM,Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\\"%RegBranch%\"";
    const std::wstring command = InfQuoted(s.command);
    std::vector<std::wstring> lines = {
        L"[version]",
        L"signature = \"$CHICAGO$\"",
        L"",
        L"[SourceDisksNames]",
        L"55 = " + Quoted(s.entryText) + L",\"\",1",
        L"",
        L"[SourceDisksFiles]",
        s.infName,
    };
    if (s.wrapper) lines.push_back(kCompanionName);
    lines.insert(lines.end(), {L"", L"[Me.CopyFiles.Inf]", s.infName});
    if (s.wrapper) lines.push_back(kCompanionName);
    lines.insert(
        lines.end(),
        {
            L"",
            L"[Strings]",
            L"UninstFile = " + s.infName,
            L"Object = " + Quoted(s.object),
            L"MenuCaption = " + Quoted(s.entryText),
            L"RegBranch = " + Quoted(L"BF's Ruvon: " + s.entryText + L" " + s.timeTag),
            L"",
            L"[DefaultInstall]",
            L"AddReg = Me.AddReg",
            L"CopyFiles = Me.CopyFiles.Inf",
            L"",
            L"[DefaultUninstall]",
            L"DelReg = Me.AddReg",
            L"DelFiles = Me.CopyFiles.Inf",
            L"",
            L"[DestinationDirs]",
            L"Me.CopyFiles.Inf = 17",
            L"",
            L"[Me.AddReg]",
            verbKey + L",,,\"%MenuCaption%\"",
            s.wrapper ? verbKey + L"\\command,,,\"%17%\\" + kCompanionName + L" \"\"%1\"\"" + kCompanionSeparator +
                            command + L"\""
                      : verbKey + L"\\command,,,\"" + command + L"\"",
            uninstallKey + L",DisplayName,,\"%MenuCaption% (Entfernen)\"",
            uninstallKey +
                L",UninstallString,,\"RunDll setupx.dll,InstallHinfSection DefaultUninstall 132 %17%\\%UninstFile%\"",
        });
    return lines;
}

std::string InfFileBytes(const InfScript& script) {
    std::wstring text;
    for (const std::wstring& line : InfLines(script)) text += line + L"\r\n";
    return toolbox::ToCp1252(text);
}

}  // namespace ruvon
