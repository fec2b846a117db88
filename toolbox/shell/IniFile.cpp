#include "toolbox/shell/IniFile.h"

#include "toolbox/core/Cp1252.h"
#include "platform/files/SafeFile.h"
#include "toolbox/shell/Win32FileSystem.h"

namespace toolbox {

IniDocument LoadIni(const std::wstring& path) {
    const auto bytes = ReadWholeFile(path);
    return bytes ? IniDocument(FromCp1252(*bytes)) : IniDocument();
}

bool SaveIni(const std::wstring& path, const IniDocument& ini) {
    return platform::WriteFileSafely(path, ToCp1252(ini.Text()));
}

}  // namespace toolbox
