#include "folder-comparison/tests/TempTree.h"

namespace sondrak::fakes {

void TempTree::Write(const std::wstring& relative, const std::string& content, const FileTime& time) {
    Add(relative, content);
    SYSTEMTIME st{static_cast<WORD>(time.year),
                  static_cast<WORD>(time.month),
                  0,
                  static_cast<WORD>(time.day),
                  static_cast<WORD>(time.hour),
                  static_cast<WORD>(time.minute),
                  static_cast<WORD>(time.second),
                  0};
    SetModified(relative, st);
}

std::string TempTree::Read(const std::wstring& relative) const {
    return Exists(relative) ? TempFolder::Read(relative) : "<missing>";
}

FileTime TempTree::TimeOf(const std::wstring& relative) const {
    const SYSTEMTIME st = Modified(relative);
    return {st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond};
}

}  // namespace sondrak::fakes
