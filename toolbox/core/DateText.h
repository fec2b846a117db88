#pragma once
// Dates and times of files as the programs show and order them: always the real year, at least
// four digits, so 1979 stays 1979 and a year after 9999 keeps all its digits.
#include <string>

namespace toolbox {

// The value in decimal, padded with zeros to at least `width` digits (a minus sign comes first).
std::wstring ZeroPadded(long long value, int width);

// "YYYYMMDD": orders as text for years of the same number of digits.
std::wstring SortableDay(int year, int month, int day);
// "DD.MM.YYYY"
std::wstring GermanDay(int year, int month, int day);
// "hh:mm:ss"
std::wstring ClockTime(int hour, int minute, int second);

}  // namespace toolbox
