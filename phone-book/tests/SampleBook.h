#pragma once
// A phone book of one entry and the bytes it has in the data file.
#include "phone-book/core/DataFileFormat.h"
#include "phone-book/core/Entry.h"

#include <string>

namespace wendal::samples {

inline PhoneBook BookWith(const std::wstring& name) {
    PhoneBook book;
    book.lists[0].push_back(MakeEntry(name, L"49 1", 1));
    return book;
}

inline std::string Bytes(PhoneBook book) { return FormatDataFile(book); }

}  // namespace wendal::samples
