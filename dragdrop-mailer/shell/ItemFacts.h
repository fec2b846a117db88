#pragma once
// What a plain folder listing finds for a command-line item.
#include "dragdrop-mailer/core/Message.h"

namespace nuvick {

ItemFacts InspectItem(const std::wstring& item);

}  // namespace nuvick
