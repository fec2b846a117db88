#include "msdos-sys-options/core/ZuzzoBatch.h"

#include "msdos-sys-options/core/TextLines.h"

#include <algorithm>

namespace vortel {

std::string ZuzzoCallLine() {
    return UpperAscii(std::string("call ") + "C:\\" + kZuzzoFileName + " " + "***VORTEL_VERSION_2_0***");
}

std::string ZuzzoBatchText() {
    return JoinLines({
        "@echo off",
        "REM Windows 95-Zuzzo-Starterdatei",
        "REM (generiert von Vortel V1.1a)",
        "cls",
        "echo Windows 95-GUI startet in 5 Sekunden ...",
        "echo.",
        "choice /t:n,3 Start abbrechen \a",
        "if not errorlevel == 2 goto ZUZZODONE",
        "%winbootdir%\\win",
        "%winbootdir%\\command\\mode co80",
        ":ZUZZODONE",
    });
}

namespace {

bool IsCallLine(std::string_view line) { return UpperAscii(TrimBlanks(line)) == ZuzzoCallLine(); }

// The command interpreter reads a batch file up to its first end-of-file mark (Ctrl+Z); what
// lies from the mark on is never run.
constexpr char kEndOfFile = '\x1A';

std::string_view ReadPart(std::string_view text) { return text.substr(0, text.find(kEndOfFile)); }

}  // namespace

bool AutoexecContainsZuzzo(std::string_view autoexecText) {
    const auto lines = SplitLines(ReadPart(autoexecText));
    return std::any_of(lines.begin(), lines.end(), IsCallLine);
}

std::string PlantZuzzoIntoAutoexec(std::string_view autoexecText, bool doPlant) {
    const std::string_view read = ReadPart(autoexecText);
    auto lines = SplitLines(read);
    std::erase_if(lines, IsCallLine);
    if (doPlant) lines.push_back(ZuzzoCallLine());
    // The mark and what follows it stay, but for call lines planted behind it by mistake.
    const std::string_view rest = autoexecText.substr(read.size());
    auto after = SplitLines(rest);
    return JoinLines(lines) + (std::erase_if(after, IsCallLine) > 0 ? JoinLines(after) : std::string(rest));
}

}  // namespace vortel
