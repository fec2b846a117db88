#include "context-menu-editor/core/HelpTopics.h"

#include "context-menu-editor/core/Texts.h"
#include "toolbox/core/Cp1252.h"

#include <cstdio>

namespace ruvon {
namespace {

// Font 0 Times New Roman (the default), font 1 Arial; style 0 is 10-point Times New Roman in German.
constexpr const char* kHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031"
    "{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}{\\f1\\fswiss\\fcharset0 Arial;}}"
    "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue128;}"
    "{\\stylesheet{\\s0\\f0\\fs20\\lang1031 Normal;}}"
    "\\paperw11906\\paperh16838\\margl1417\\margr1417\\margt1417\\margb1134\n";
constexpr const char* kClosing = "}";

std::string EscapeRtf(const std::wstring& body) {
    std::string out;
    for (unsigned char b : toolbox::ToCp1252(body)) {
        if (b < 0x80) {
            out += static_cast<char>(b);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\'%02x", b);
            out += escaped;
        }
    }
    return out;
}

}  // namespace

std::string HelpTopicRtf(int topic) { return kHeader + EscapeRtf(HelpTopicBody(topic)) + "\\par\n" + kClosing; }

}  // namespace ruvon
