#pragma once
// The user's regional settings.
#include <string>

namespace platform {

// The decimal separator the user chose; "." when the settings give none.
std::wstring DecimalSeparator();

}  // namespace platform
