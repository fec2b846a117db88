#include "file-splitter/core/StartCheck.h"

namespace trenzo {

StartRefusal CheckCommandLine(const std::wstring& trimmed) {
    if (trimmed.empty()) return StartRefusal::NoFile;
    if (trimmed.find(L' ') != std::wstring::npos) return StartRefusal::SeveralFiles;
    if (trimmed.find(L"\\\\") != std::wstring::npos) return StartRefusal::NetworkPath;
    return StartRefusal::None;
}

SourcePath SplitSourcePath(const std::wstring& trimmed) {
    const auto slash = trimmed.rfind(L'\\');
    if (slash == std::wstring::npos) return {trimmed, L"", trimmed};
    return {trimmed, trimmed.substr(0, slash + 1), trimmed.substr(slash + 1)};
}

std::uint64_t DiskEstimate(std::uint64_t length) {
    // Split so that no length can overflow.
    const std::uint64_t rest = length % kDiskCapacity + kEstimateOverhead;
    return length / kDiskCapacity + rest / kDiskCapacity + (rest % kDiskCapacity != 0 ? 1 : 0);
}

}  // namespace trenzo
