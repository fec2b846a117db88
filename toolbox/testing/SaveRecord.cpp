#include "toolbox/testing/SaveRecord.h"

#include <cstdint>

namespace toolbox::testing {
namespace {

// The record's checksum (FNV-1a, 64 bits) in sixteen hexadecimal digits.
std::string Sum(std::string_view bytes) {
    std::uint64_t sum = 0xCBF29CE484222325u;
    for (unsigned char b : bytes) sum = (sum ^ b) * 0x100000001B3u;
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, sum >>= 4) text[i] = "0123456789abcdef"[sum & 0xF];
    return text;
}

}  // namespace

std::string RecordedContent(const std::string& path, std::string_view content, unsigned attributes) {
    return path + '|' + std::to_string(content.size()) + '|' + Sum(content) + '|' + std::to_string(attributes);
}

std::string WholeRecord(const std::string& lines, std::size_t targets) {
    const std::string text = "[Gemeinsames Speichern]\r\n" + lines;
    return text + "Ende=" + std::to_string(targets) + '|' + Sum(text) + "\r\n";
}

}  // namespace toolbox::testing
