#pragma once
// A program folder of its own for one test (the test kit's), with "Telvix.Ini" written and
// read byte for byte.
#include "platform/testing/TempFolder.h"
#include "toolbox/core/Cp1252.h"

#include <string>

namespace telvix::testing {

class ProgramFolder : public platform::testkit::TempFolder {
public:
    std::wstring Ini() const { return Path(L"Telvix.Ini"); }
    // Writes the INI from wide text (Windows-1252 on disk); lines as given.
    void WriteIni(const std::wstring& text) const { Add(L"Telvix.Ini", toolbox::ToCp1252(text)); }
    std::wstring ReadIni() const { return toolbox::FromCp1252(ReadIniBytes()); }
    std::string ReadIniBytes() const { return Read(L"Telvix.Ini"); }
};

}  // namespace telvix::testing
