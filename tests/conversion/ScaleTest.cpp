/*
 * Checks the scale arithmetic. ScaledSize takes a percentage and a size in points, divides by 100
 * first and rounds ties to even. ParseScale reads the percentage with the given decimal separator
 * and throws EConvertError on the wrong separator, on empty text and on values such as 29.99 or
 * 1e9. RoundWordNumber rounds a Variant number the same way and throws on 3e9.
 */
#include "conversion/ScaleText.h"
#include "conversion/WordNumbers.h"
#include "platform/Exception.h"

#include <gtest/gtest.h>

using namespace paginox;

TEST(Scale, DivisionFirstTiesToEven)
{
    // 50% of 595 is 297.5, a tie that goes to the even 298; 593 gives 296.5, which goes down to
    // the even 296.
    EXPECT_EQ(ScaledSize(50, 595), 298); // 297.5
    EXPECT_EQ(ScaledSize(50, 593), 296); // 296.5
    EXPECT_EQ(ScaledSize(75, 612), 459);
    EXPECT_EQ(ScaledSize(100, 842), 842);
    EXPECT_EQ(ScaledSize(ParseScale("62.5", "."), 800), 500);
}

TEST(Scale, TextIsParsedInExtendedPrecision)
{
    // A double's nearest 30.1 lies above it and tips these products over the half.
    struct Case {
        const char* text;
        int size, scaled;
    };
    for (const Case& c : {Case{"30.1", 500, 150}, Case{"30,1", 500, 150}, Case{"30.7", 500, 154},
                          Case{"45.5", 842, 383}, Case{"99.9", 612, 611}}) {
        const std::string separator = std::string(c.text).find(',') == std::string::npos ? "." : ",";
        EXPECT_EQ(ScaledSize(ParseScale(c.text, separator), c.size), c.scaled) << c.text << " of " << c.size;
    }
}

TEST(Scale, TextIsReadWithTheLocaleSeparatorAndChecked)
{
    EXPECT_EQ(ParseScale("100", ","), 100);
    EXPECT_EQ(ParseScale(" 62,5 ", ","), 62.5L);
    EXPECT_THROW(ParseScale("62.5", ","), EConvertError);
    EXPECT_THROW(ParseScale("29.99", "."), EConvertError);
    EXPECT_THROW(ParseScale("1e9", "."), EConvertError);
    EXPECT_THROW(ParseScale("", "."), EConvertError);
}

TEST(WordNumbers, RoundToNearestTiesToEven)
{
    EXPECT_EQ(RoundWordNumber(Variant(72.5)), 72);
    EXPECT_EQ(RoundWordNumber(Variant(73.5)), 74);
    EXPECT_EQ(RoundWordNumber(Variant(595.3)), 595);
    EXPECT_EQ(RoundWordNumber(Variant(int32_t{7})), 7);
    EXPECT_THROW(RoundWordNumber(Variant(3e9)), EConvertError);
}
