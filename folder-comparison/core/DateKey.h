#pragma once
#include "toolbox/core/FileTime.h"

#include <string>

namespace sondrak {

// A file's last-modification time in local time, to the second.
using toolbox::FileTime;

// "YYYYMMDDhh:mm:ss|DD.MM.YYYY hh:mm:ss": the real year, at least four digits, in both parts;
// the part before "|" orders the times, the rest is for display.
std::wstring DateKey(const FileTime& time);

// The part that takes part in a comparison.
std::wstring SortablePart(const std::wstring& key);

// Below, equal or above zero as the first key's time is older, the same or newer. A year after
// 9999 has one digit more, so the longer sortable part is the later time.
int CompareDateKeys(const std::wstring& a, const std::wstring& b);

}  // namespace sondrak
