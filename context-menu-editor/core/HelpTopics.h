#pragma once
// The "Direkthilfe" box: one short RTF document per control that can have the focus.
#include <string>

namespace ruvon {

enum HelpTopic : int {
    kTopicEntry = 0,    // KmEintrag
    kTopicCommand = 1,  // KmBefehl
    kTopicObject = 2,   // option buttons, type list, "&Auffrischen"
    kTopicSave = 3,     // "&OK, sichern"
    kTopicInfo = 4,     // "&Info "
    kTopicEnd = 5,      // "&Ende"
};
inline constexpr int kHelpTopicCount = 6;

// A complete RTF document (7-bit text, Windows-1252 letters escaped) for topics 0 to 5.
std::string HelpTopicRtf(int topic);

}  // namespace ruvon
