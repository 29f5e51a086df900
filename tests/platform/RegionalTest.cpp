/*
 * Checks how regional settings are read and how decimal text becomes a number. ReadTimeFormat gets
 * strftime-style time and AM/PM patterns and must derive four things: the clock, the leading zero,
 * the marker position and the separator. ProcessRegionalSettings is read under a forced C.UTF-8
 * locale and a fixed TZ. StrToFloat runs over a table of accepted and rejected texts; each
 * rejected text must raise EConvertError with a fixed message.
 */
#include "platform/regional/DecimalText.h"
#include "platform/regional/RegionalSettings.h"
#include "platform/Exception.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>

namespace paginox {
namespace {

// One row holds the two input patterns and the four outcomes expected from them.
struct TimeFormatCase {
    const char* timeFormat;
    const char* ampmFormat;
    bool twelveHour;
    bool leadingZero;
    bool markerFirst;
    const char* separator;
};

// This lets gtest name a failing parameter by its time pattern.
void PrintTo(const TimeFormatCase& c, std::ostream* out)
{
    *out << '"' << c.timeFormat << '"';
}

class TimeFormatTest : public ::testing::TestWithParam<TimeFormatCase> {};

TEST_P(TimeFormatTest, ReadsClockZeroSeparatorAndMarker)
{
    const TimeFormatCase& c = GetParam();
    FormatSettings settings;
    ReadTimeFormat(c.timeFormat, c.ampmFormat, settings);
    EXPECT_EQ(settings.TwelveHourClock, c.twelveHour);
    EXPECT_EQ(settings.HourLeadingZero, c.leadingZero);
    EXPECT_EQ(settings.MarkerFirst, c.markerFirst);
    EXPECT_EQ(settings.TimeSeparator, c.separator);
}

// Worked rows: "%r" alone tells nothing, so the AM/PM pattern "%I:%M:%S %p" supplies a
// twelve-hour, zero-padded clock. "%l.%M.%S %p" uses the space-padded twelve-hour hour, so there
// is no leading zero and the separator is ".". "%-H" and "%k" are both unpadded 24-hour forms. A
// leading "%p" sets MarkerFirst.
INSTANTIATE_TEST_SUITE_P(Formats, TimeFormatTest, ::testing::Values(
    TimeFormatCase{"%H:%M:%S", "", false, true, false, ":"},
    TimeFormatCase{"%T", "", false, true, false, ":"},
    TimeFormatCase{"%r", "%I:%M:%S %p", true, true, false, ":"},
    TimeFormatCase{"%l.%M.%S %p", "", true, false, false, "."},
    TimeFormatCase{"%p %I:%M:%S", "", true, true, true, ":"},
    TimeFormatCase{"%-H:%M:%S", "", false, false, false, ":"},
    TimeFormatCase{"%k:%M:%S", "", false, false, false, ":"}));

TEST(ProcessRegionalSettingsTest, ReadsTheCLocaleAndTheOffsetInForceNow)
{
    ::setenv("LC_ALL", "C.UTF-8", 1);
    ::setenv("TZ", "UTC-3", 1); // three hours east of UTC, no daylight saving
    ::tzset();
    // tzset rereads TZ, which setenv alone does not apply. POSIX TZ counts offsets west as
    // positive, so "UTC-3" gives 3 × 3600 = 10800 seconds east.
    const ProcessRegionalSettings regional;
    const FormatSettings format = regional.Format();
    EXPECT_EQ(format.DecimalSeparator, ".");
    // These are the C locale's own date pattern and decimal point.
    EXPECT_EQ(format.ShortDateFormat, "%m/%d/%y");
    EXPECT_FALSE(format.TwelveHourClock);
    EXPECT_EQ(format.TimeSeparator, ":");
    // Afterwards TZ is removed and reread, so later tests see the default zone. LC_ALL stays set.
    EXPECT_EQ(regional.UtcOffsetNow(), 3 * 3600);
    ::unsetenv("TZ");
    ::tzset();
}

// An empty value marks a text that must be rejected.
struct NumberCase {
    const char* text;
    const char* separator;
    std::optional<double> value; // empty: not a number
};

void PrintTo(const NumberCase& c, std::ostream* out)
{
    *out << '"' << c.text << "\" with \"" << c.separator << '"';
}

class StrToFloatTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(StrToFloatTest, AcceptsOnlyTheDecimalForm)
{
    const NumberCase& c = GetParam();
    // Accepted rows compare within a few ULPs. Rejected rows must throw EConvertError, whose
    // message quotes the text and ends without a full stop.
    if (c.value) {
        EXPECT_DOUBLE_EQ(StrToFloat(c.text, c.separator), *c.value) << "'" << c.text << "'";
        return;
    }
    try {
        StrToFloat(c.text, c.separator);
        // Reaching this line means StrToFloat returned instead of throwing.
        ADD_FAILURE() << "'" << c.text << "' was accepted";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), std::string("'") + c.text + "' is not a valid floating point value");
    }
}

// The table fixes these rules. Spaces around the number are trimmed but a tab is not. An exponent
// needs digits on both sides. Only the given separator counts, so "50.5" fails under ",".
// Grouping, percent signs, hex and a doubled sign are all refused.
INSTANTIATE_TEST_SUITE_P(Texts, StrToFloatTest, ::testing::Values(
    NumberCase{"100", ".", 100.0},
    NumberCase{"29.99", ".", 29.99},
    NumberCase{" 75 ", ".", 75.0},
    NumberCase{"1e2", ".", 100.0},
    NumberCase{"1E+2", ".", 100.0},
    NumberCase{"5000e-2", ".", 50.0},
    NumberCase{"+50", ".", 50.0},
    NumberCase{"-50", ".", -50.0},
    NumberCase{".5", ".", 0.5},
    NumberCase{"5.", ".", 5.0},
    NumberCase{"50,5", ",", 50.5},
    NumberCase{"50.5", ",", std::nullopt},
    NumberCase{"1,000", ".", std::nullopt},
    NumberCase{"75%", ".", std::nullopt},
    NumberCase{"abc", ".", std::nullopt},
    NumberCase{"", ".", std::nullopt},
    NumberCase{"   ", ".", std::nullopt},
    NumberCase{".", ".", std::nullopt},
    NumberCase{"1e", ".", std::nullopt},
    NumberCase{"e2", ".", std::nullopt},
    NumberCase{"7 5", ".", std::nullopt},
    NumberCase{"\t75", ".", std::nullopt},
    NumberCase{"--5", ".", std::nullopt},
    NumberCase{"0x10", ".", std::nullopt}));

// Overflow gives infinity and underflow gives zero, not an EConvertError.
TEST(StrToFloatTest, OutOfRangeNumbersStayOutOfRange)
{
    EXPECT_TRUE(std::isinf(StrToFloat("1e99999", ".")));
    EXPECT_EQ(StrToFloat("1e-99999", "."), 0.0L);
    // Extended precision: the text's nearest long double, not its nearest double.
    EXPECT_EQ(StrToFloat("30.1", "."), 30.1L);
}

} // namespace
} // namespace paginox
