#include "TelvixTestFolder.h"

#include "Cp1252.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace telvix::testing {

TestFolder::TestFolder() {
    static int counter = 0;
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    path_ = std::wstring(temp) + L"telvix-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++counter) + L"\\";
    CreateDirectoryW(path_.c_str(), nullptr);
}

TestFolder::~TestFolder() {
    SetFileAttributesW(Ini().c_str(), FILE_ATTRIBUTE_NORMAL);
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(path_), ignored);
}

void TestFolder::WriteIni(const std::wstring& text) const {
    std::ofstream(std::filesystem::path(Ini()), std::ios::binary) << toolbox::ToCp1252(text);
}

std::string TestFolder::ReadIniBytes() const {
    std::ifstream in(std::filesystem::path(Ini()), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::wstring TestFolder::ReadIni() const { return toolbox::FromCp1252(ReadIniBytes()); }

}  // namespace telvix::testing
