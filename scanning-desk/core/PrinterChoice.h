#pragma once
// Which printer the list selects at start: the stored one wherever it stands, else the
// platform's default printer, else the first. Names compare exactly, case included.
#include <string>
#include <vector>

namespace dubrin {

// The index into names; 0 for an empty list too.
int ChoosePrinter(const std::vector<std::wstring>& names, const std::wstring& saved,
                  const std::wstring& defaultPrinter);

}  // namespace dubrin
