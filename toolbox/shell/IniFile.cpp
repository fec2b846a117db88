#include "toolbox/shell/IniFile.h"

#include "toolbox/core/Cp1252.h"
#include "platform/files/SafeFile.h"
#include "toolbox/shell/Win32FileSystem.h"

#include <windows.h>

namespace toolbox {

LoadedIni LoadIni(const std::wstring& path) {
    Win32FileSystem files;
    return ReadIniFile(files, path);
}

bool SaveIni(const std::wstring& path, const IniDocument& ini) {
    return platform::WriteFileSafely(path, ToCp1252(ini.Text()));
}

bool UpdateIni(const std::wstring& path, const std::function<void(IniDocument&)>& change, unsigned long& error) {
    LoadedIni loaded = LoadIni(path);
    if (loaded.Unreadable()) {
        error = loaded.error;
        return false;
    }
    change(loaded.ini);
    if (SaveIni(path, loaded.ini)) return true;
    error = GetLastError();
    return false;
}

}  // namespace toolbox
