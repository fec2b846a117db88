#include "msdos-sys-options/core/MsdosSysFile.h"

#include "msdos-sys-options/core/MsdosOptions.h"
#include "msdos-sys-options/core/Texts.h"
#include "toolbox/core/Cp1252.h"
#include "toolbox/core/TextCase.h"

namespace vortel {

namespace {

// The file's bytes, if they can be read; its attributes are set afterwards whatever they were.
std::optional<std::string> ReadAndMark(const Places& places, const std::wstring& path) {
    auto text = places.files->ReadWhole(places.Physical(path));
    places.files->SetAttributes(places.Physical(path), kSystemFileAttributes);
    return text;
}

}  // namespace

MsdosSysAtStart OpenMsdosSys(const Places& places, toolbox::FileCause& cause) {
    MsdosSysAtStart start;
    start.path = kMsdosSysOnC;
    if (!places.HasFile(start.path, true)) {
        start.fatal = kMissingOnDriveC;
        return start;
    }
    auto text = ReadAndMark(places, start.path);
    if (const char host = text ? HostWinBootDrive(*text) : 0) {
        const wchar_t letter = toolbox::UpperChar(toolbox::FromCp1252(std::string(1, host))[0]);
        start.path[0] = letter;
        if (!places.HasFile(start.path, true)) {
            start.fatal = MissingOnHostDrive(letter);
            return start;
        }
        text = ReadAndMark(places, start.path);
    }
    start.stoppedSave = MendStoppedSave(places, start.path, cause);
    if (start.stoppedSave) text = places.files->ReadWhole(places.Physical(start.path));
    if (!text)
        start.fatal = Unreadable(start.path);
    else if (!IsTextFile(*text))  // a DOS kernel of that name must never be rewritten as text
        start.fatal = NoTextFile(start.path);
    else
        start.text = std::move(*text);
    return start;
}

}  // namespace vortel
