// The page count label, the frame title and the zoom label and slider of both builds.
#include "scanning-desk/core/PageLabels.h"
#include "scanning-desk/core/Zoom.h"

#include <gtest/gtest.h>

#include <limits>

namespace dubrin {
namespace {

TEST(PageLabels, CountAndFrameTitle) {
    const std::pair<int, const wchar_t*> counts[] = {{0, L""}, {1, L"1 Seite"}, {2, L"2 Seiten"}, {10, L"10 Seiten"}};
    for (auto [pages, label] : counts) EXPECT_EQ(CountLabel(pages), label) << pages << " pages";
    EXPECT_EQ(FrameTitle(1), L"Aktuelle Seite: 1");
    EXPECT_EQ(FrameTitle(12), L"Aktuelle Seite: 12");
}

TEST(Zoom, SliderRoundsHalvesToEvenWithinItsRange) {
    struct Case {
        float zoom;
        int expected;
    };
    const Case cases[] = {
        {66.7f, 67}, {66.4f, 66}, {66.5f, 66}, {67.5f, 68}, {100, 100},    {12.5f, 12},
        {13.5f, 14}, {0.4f, 5},   {2.0f, 5},   {900, 800},  {800.5f, 800}, {799.5f, 800},
    };
    for (const Case& c : cases) EXPECT_EQ(SliderValue(c.zoom, 5, 800), c.expected) << "zoom " << c.zoom;
}

TEST(Zoom, LabelOfBothBuildsInBothLocales) {
    struct Case {
        float zoom;
        ZoomLabelStyle style;
        const wchar_t* separator;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {66.7f, ZoomLabelStyle::WholePercent, L",", L"Zoom (66%):"},
        {66.7f, ZoomLabelStyle::WholePercent, L".", L"Zoom (66%):"},
        {99.99f, ZoomLabelStyle::WholePercent, L",", L"Zoom (99%):"},
        {100, ZoomLabelStyle::WholePercent, L",", L"Zoom (100%):"},
        {66.7f, ZoomLabelStyle::FullNumber, L",", L"Zoom (66,7%):"},
        {66.7f, ZoomLabelStyle::FullNumber, L".", L"Zoom (66.7%):"},
        {200.0f / 3, ZoomLabelStyle::FullNumber, L",", L"Zoom (66,66666%):"},
        {100, ZoomLabelStyle::FullNumber, L",", L"Zoom (100%):"},
        {12.5f, ZoomLabelStyle::FullNumber, L".", L"Zoom (12.5%):"},
        {0.5f, ZoomLabelStyle::FullNumber, L",", L"Zoom (0,5%):"},
        // Beyond what a whole number holds: written out as the full number.
        {1e20f, ZoomLabelStyle::WholePercent, L",", L"Zoom (1E+20%):"},
        {std::numeric_limits<float>::infinity(), ZoomLabelStyle::WholePercent, L",", L"Zoom (INF%):"},
        {std::numeric_limits<float>::infinity(), ZoomLabelStyle::FullNumber, L",", L"Zoom (INF%):"},
        {std::numeric_limits<float>::quiet_NaN(), ZoomLabelStyle::WholePercent, L",", L"Zoom (NAN%):"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZoomLabel(c.zoom, c.style, c.separator), c.expected)
            << "zoom " << c.zoom << " separator " << (c.separator[0] == L',' ? "," : ".");
}

}  // namespace
}  // namespace dubrin
