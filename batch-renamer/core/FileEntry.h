#pragma once
// One entry of the file list: the eleven columns of the list and the mark.
#include "toolbox/core/FileSystem.h"
#include "toolbox/core/Progress.h"

#include <cstdint>
#include <string>

namespace pilko {

using toolbox::FileFacts;
using toolbox::FileSystem;
using toolbox::Progress;

// Local time of the last change.
using FileStamp = toolbox::FileTime;

enum Column : int {
    kColOldName = 0,
    kColNewName = 1,
    kColFolder = 2,
    kColSize = 3,
    kColType = 4,
    kColModified = 5,
    kColEmpty = 6,
    kColDateKey = 7,
    kColSizeKey = 8,
    kColPath = 9,
    kColNameOnly = 10,
    kColumnCount = 11,
};

inline constexpr const wchar_t* kUnknownName = L"< ? >";

struct FileEntry {
    std::wstring oldName;  // file name with extension, as dropped
    std::wstring newName;
    std::wstring folder;  // up to and including the last "\" or ":"
    std::wstring sizeText;
    std::wstring type;      // extension without its dot
    std::wstring modified;  // dd.mm.yyyy hh:mm:ss
    std::wstring dateKey;   // yyyymmddhh:mm:ss
    std::wstring sizeKey;   // hexadecimal, at least 8 digits
    std::wstring path;      // full path as dropped
    std::wstring nameOnly;  // name without extension
    uint64_t size = 0;
    bool marked = true;

    const std::wstring& Text(int column) const;
};

// Splits a dropped path and fills the columns from the file's facts.
FileEntry MakeEntry(const std::wstring& path, const FileFacts& facts);

// Size with a unit: "1024 Byte", "1,5 KB", "1 MB".
std::wstring KMGTStr(double bytes);

}  // namespace pilko
