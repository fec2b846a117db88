#include "toolbox/shell/IniFile.h"

#include "toolbox/core/Cp1252.h"
#include "toolbox/shell/SafeFile.h"

namespace toolbox {

IniDocument LoadIni(const std::wstring& path) {
    const auto bytes = ReadWholeFile(path);
    return bytes ? IniDocument(FromCp1252(*bytes)) : IniDocument();
}

bool SaveIni(const std::wstring& path, const IniDocument& ini) { return WriteFileSafely(path, ToCp1252(ini.Text())); }

}  // namespace toolbox
