#include "ZuzzoBatch.h"

#include "TextLines.h"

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

}  // namespace

bool AutoexecContainsZuzzo(std::string_view autoexecText) {
    const auto lines = SplitLines(autoexecText);
    return std::any_of(lines.begin(), lines.end(), IsCallLine);
}

std::string PlantZuzzoIntoAutoexec(std::string_view autoexecText, bool doPlant) {
    auto lines = SplitLines(autoexecText);
    std::erase_if(lines, IsCallLine);
    if (doPlant) lines.push_back(ZuzzoCallLine());
    return JoinLines(lines);
}

}  // namespace vortel
