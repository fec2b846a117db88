#include "context-menu-editor/core/HelpTopics.h"

#include <gtest/gtest.h>

using namespace ruvon;

TEST(HelpTopics, EachTopicIsACompleteDocumentInSevenBitText) {
    const char* headings[] = {
        "Name im Kontextmen\\'fc:", "Befehlszeile:", "Objektwahl:", "OK,sichern:", "Info:", "Ende:"};
    for (int topic = 0; topic < kHelpTopicCount; ++topic) {
        SCOPED_TRACE(topic);
        const std::string rtf = HelpTopicRtf(topic);
        EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi", 0), 0u);
        EXPECT_NE(rtf.find(std::string("\\ul ") + headings[topic]), std::string::npos);
        int depth = 0;
        for (char c : rtf) {
            EXPECT_LT(static_cast<unsigned char>(c), 0x80);
            if (c == '{') ++depth;
            if (c == '}') --depth;
            EXPECT_GE(depth, 0);
        }
        EXPECT_EQ(depth, 0);
    }
    EXPECT_NE(HelpTopicRtf(kTopicInfo).find("\\'dcber diese Taste erhalten Sie zus\\'e4tzliche Programminformationen."),
              std::string::npos);
    EXPECT_NE(HelpTopicRtf(kTopicEnd).find("\\'dcber diese Schaltfl\\'e4che beenden Sie das Programm."),
              std::string::npos);
    EXPECT_NE(HelpTopicRtf(kTopicObject).find("\\bullet"), std::string::npos);
}
