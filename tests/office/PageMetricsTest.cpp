// Office lengths become Word's twips before they become points.
#include "office/PageMetrics.h"

#include <cmath>
#include <gtest/gtest.h>

namespace paginox {
namespace {

TEST(PageMetrics, OfficeLengthsSnapToWordsTwips)
{
    struct Case {
        std::int32_t hundredthsOfMillimetre; // what the office stores for Word's twips
        int twips;
        int wholePoints; // after Word's rounding, ties to even
    };
    for (const Case& c : {
             Case{1429, 810, 40},      // 40.5 pt: 1429 alone would be 40.507 pt and round to 41
             Case{2593, 1470, 74},     // 73.5 pt rounds up to the even 74
             Case{1323, 750, 38},      // 37.5 pt
             Case{2540, 1440, 72},     // an inch
             Case{254, 144, 7},        // 7.2 pt
             Case{0, 0, 0},
             Case{1, 1, 0},            // the office's smallest step is still a twip
             Case{21590, 12240, 612},  // Letter width
             Case{29700, 16838, 842},  // A4 height: 841.9 pt
             Case{2000, 1134, 57},     // 2 cm: 56.7 pt
         }) {
        SCOPED_TRACE(c.hundredthsOfMillimetre);
        EXPECT_EQ(TwipsOf(c.hundredthsOfMillimetre), c.twips);
        EXPECT_EQ(std::nearbyint(PointsOfTwips(TwipsOf(c.hundredthsOfMillimetre))), c.wholePoints);
    }
}

} // namespace
} // namespace paginox
