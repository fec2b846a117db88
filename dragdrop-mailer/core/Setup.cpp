#include "dragdrop-mailer/core/Setup.h"
#include "dragdrop-mailer/core/Texts.h"

#include <cmath>
#include <cstdint>
#include <cwchar>

namespace nuvick {

bool IsValidLinkName(const std::wstring& linkName) {
    return linkName.find_first_of(kInvalidNameChars) == std::wstring::npos;
}

std::wstring CopyFolderName(double r) {
    // Rounded as the runtime rounds: halves to even. 2^31 itself still fits eight digits.
    const auto value = static_cast<std::uint64_t>(std::nearbyint(r * 2147483648.0));
    wchar_t digits[17];
    std::swprintf(digits, std::size(digits), L"%08llX", static_cast<unsigned long long>(value));
    const std::wstring text = digits;
    return text.substr(text.size() - 8);
}

StartMode ChooseStartMode(toolbox::FileSystem& files, const std::wstring& programFolder) {
    // Only a plain file counts, as a listing without attributes finds it: not a hidden or system
    // file, nor a folder.
    const auto attributes = files.Attributes(programFolder + kMarkerFile);
    const bool plainFile =
        attributes && !(*attributes & (toolbox::kHidden | toolbox::kSystem | toolbox::kFolderAttribute));
    return plainFile ? StartMode::Setup : StartMode::Compose;
}

}  // namespace nuvick
