#pragma once
// The time tag an exported script carries, so a test can build the expected bytes around it.
#include <regex>
#include <string>

namespace ruvon::testing {

inline std::wstring TimeTagOf(const std::string& inf) {
    std::smatch m;
    if (!std::regex_search(inf, m, std::regex(R"(\[[0-9A-F]{12}\])"))) return {};
    const std::string tag = m.str();
    return std::wstring(tag.begin(), tag.end());
}

}  // namespace ruvon::testing
