/*
 * Runs format strings with numbered placeholders against the text they should give, mostly as
 * tables of cases walked by one loop. The table tests go through a helper that passes the
 * invariant culture explicitly, so the process-wide current culture has no part in their results.
 * The error table reuses the same case type but checks the type of the exception instead of the
 * text. The last test replaces the current culture and puts it back at its end, because that
 * setting outlives the test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/text/CompositeFormat.h"
#include "engine/text/FormatError.h"

using namespace bw::engine;

namespace {

struct FormatCase {
    const char* name;
    const char* format;
    std::vector<FormatArg> args;
    // Left empty in the table of malformed formats, where it is not compared.
    const char* expected;
};

std::string Invariant(const char* format, const std::vector<FormatArg>& args) {
    return CompositeFormat::FormatWith(Culture::Invariant(), format, args);
}

}  // namespace

TEST(CompositeFormat, FillsPlaceholdersInTheInvariantCulture) {
    // 0.1 + 0.2 prints as 0.3 by default because the default keeps 15 significant digits, while R
    // keeps enough to read back the same double. In "{0:+#;-#;0}", -0.4 rounds to zero and so
    // takes the third section, which gives 0 and not a bare minus. Each trailing comma in
    // "{0:0,,}" divides by 1000, so 1234567890 becomes 1234.56789 and prints as 1235.
    const std::vector<FormatCase> cases = {
        {"two texts", "{0}: {1}", {"TimeController", "synced"}, "TimeController: synced"},
        {"integer", "Level {0}", {5}, "Level 5"},
        {"repeated and unordered", "{1}{0}{1}", {"a", "b"}, "bab"},
        {"right aligned", "[{1,5}]", {0, 42}, "[   42]"},
        {"left aligned", "[{0,-5}]", {"ab"}, "[ab   ]"},
        {"alignment with format", "[{0,8:N0}]", {12345}, "[  12,345]"},
        {"alignment counts characters", "[{0,4}]", {"ёж"}, "[  ёж]"},
        {"two digits", "{0:00}", {7}, "07"},
        {"more digits than zeros", "{0:00}", {123}, "123"},
        {"grouped without decimals", "{0:N0}", {1234567.891}, "1,234,568"},
        {"fixed two decimals", "{0:F2}", {3.14159}, "3.14"},
        {"income title of zero", "+{0:F1}", {0.0}, "+0.0"},
        {"income title", "+{0:F1}", {12.5}, "+12.5"},
        {"negative income title", "{0:F0}", {-12.4}, "-12"},
        {"percent", "{0:P0}", {0.15}, "15 %"},
        {"percent as a fixed number", "{0:F0}%", {15.0}, "15%"},
        {"sections positive", "{0:+0;-0;0}", {5}, "+5"},
        {"sections negative", "{0:+0;-0;0}", {-3}, "-3"},
        {"sections zero", "{0:+0;-0;0}", {0}, "0"},
        {"sections of a double", "{0:+#;-#;0}", {4.6}, "+5"},
        {"rounded to zero takes the zero section", "{0:+#;-#;0}", {-0.4}, "0"},
        {"escaped braces", "{{{0}}}", {1}, "{1}"},
        {"lower-case hex", "Unknown signature {0:x2}", {0xEF}, "Unknown signature ef"},
        {"hex of a blank", "{0:x2}", {0x20}, "20"},
        {"boolean", "{0}={1}", {"IsPushEnabled", true}, "IsPushEnabled=True"},
        {"empty argument prints nothing", "[{0}]{1}", {FormatArg(), "x"}, "[]x"},
        {"double with 15 digits", "{0}", {0.1 + 0.2}, "0.3"},
        {"double switches to exponent", "{0}", {1e15}, "1E+15"},
        {"double of 15 digits", "{0}", {123456789012345.0}, "123456789012345"},
        {"small double", "{0}", {0.0001}, "0.0001"},
        {"smaller double", "{0}", {0.00001}, "1E-05"},
        {"float", "{0}", {0.1f}, "0.1"},
        {"round-trip double", "{0:R}", {0.1 + 0.2}, "0.30000000000000004"},
        {"negative percent", "{0:P1}", {-0.1234}, "-12.3 %"},
        {"infinity", "{0:F2}", {1.0 / 0.0}, "Infinity"},
        {"int64", "{0}", {INT64_MAX}, "9223372036854775807"},
        {"int32 minimum", "{0}", {INT32_MIN}, "-2147483648"},
        {"padded decimal", "{0:D4}", {-42}, "-0042"},
        {"scientific", "{0:E2}", {12345.0}, "1.23E+004"},
        {"custom scientific", "{0:0.00E+00}", {12345.0}, "1.23E+04"},
        {"general with precision", "{0:G3}", {1234.5}, "1.23E+03"},
        {"optional decimals", "{0:0.##}", {2.5}, "2.5"},
        {"custom grouping", "{0:#,##0}", {1234567}, "1,234,567"},
        {"scaling by thousands", "{0:0,,}", {1234567890}, "1235"},
        {"custom percent", "{0:0%}", {0.256}, "26%"},
        {"quoted literal", "{0:0' pts'}", {12}, "12 pts"},
        {"hash of zero is empty", "[{0:#}]", {0}, "[]"},
        {"date", "{0:yyyy-MM-dd}", {DateTime(2026, 3, 5)}, "2026-03-05"},
        {"hours and a time span",
         "{0:00}:{1:mm\\:ss}",
         {3725 / 3600, TimeSpan::FromSeconds(3725)},
         "01:02:05"},
        {"time span default", "{0}", {TimeSpan::FromSeconds(3725)}, "01:02:05"},
        {"braces inside a specifier", "{0:0'}}'}", {3}, "3}"},
    };
    for (const auto& c : cases) EXPECT_EQ(Invariant(c.format, c.args), c.expected) << c.name;
}

// The formatter rounds decimal digits half away from zero after taking 15 significant digits.
TEST(CompositeFormat, FixedPointRoundsDecimalMidpointsAwayFromZero) {
    // The double nearest to 1.005 lies slightly below it. Cut to 15 significant digits it reads
    // 1.00500000000000, a midpoint again, and rounds up to 1.01. Rounding the stored binary value
    // directly would give 1.00.
    const std::vector<FormatCase> cases = {
        {"2.5", "{0:F0}", {2.5}, "3"},
        {"3.5", "{0:F0}", {3.5}, "4"},
        {"-2.5", "{0:F0}", {-2.5}, "-3"},
        {"0.125", "{0:F2}", {0.125}, "0.13"},
        {"1.005 at 15 digits", "{0:F2}", {1.005}, "1.01"},
        {"custom 0.05", "{0:0.0}", {0.05}, "0.1"},
        {"N0 of 0.5", "{0:N0}", {0.5}, "1"},
    };
    for (const auto& c : cases) EXPECT_EQ(Invariant(c.format, c.args), c.expected) << c.name;
}

TEST(CompositeFormat, MalformedFormatsThrowACatchableError) {
    // Each row breaks one rule. In "{0} of {2}" the two arguments have indexes 0 and 1, so 2 is
    // out of range. X is refused for 5.0 although the value is whole, because the argument is a
    // double. A time span needs its colon escaped or quoted, so "mm:ss" fails here while "mm\:ss"
    // works above.
    const std::vector<FormatCase> cases = {
        {"brace and a letter", "Level {a", {5}, ""},
        {"unclosed placeholder", "Level {0", {5}, ""},
        {"unclosed specifier", "{0:N0", {5}, ""},
        {"lone closing brace", "50 } off", {5}, ""},
        {"lone opening brace", "{", {5}, ""},
        {"index beyond the arguments", "{0} of {2}", {1, 2}, ""},
        {"no arguments", "{0}", {}, ""},
        {"bad alignment", "{0,x}", {5}, ""},
        {"unknown number specifier", "{0:Q}", {5}, ""},
        {"hex of a double", "{0:X}", {5.0}, ""},
        {"unclosed quote in a date", "{0:yyyy'}", {DateTime()}, ""},
        {"bad time-span field", "{0:mm:ss}", {TimeSpan(0, 1, 0)}, ""},
    };
    for (const auto& c : cases) EXPECT_THROW(Invariant(c.format, c.args), FormatError) << c.name;
}

TEST(CompositeFormat, CurrentCultureDecidesSeparators) {
    // Kept as a reference, so the restore below relies on SetCurrent leaving the earlier Culture
    // object intact.
    const Culture& previous = Culture::Current();
    Culture::SetCurrent(Culture::Get("ru-RU"));
    EXPECT_EQ(CompositeFormat::Format("+{0:F1}", 12.5), "+12,5");
    // Russian groups are split by a no-break space, U+00A0. An ordinary space would look the same
    // in a failure message but not compare equal.
    EXPECT_EQ(CompositeFormat::Format("{0:N0}", 1234567), "1\u00A0234\u00A0567");
    EXPECT_EQ(CompositeFormat::Format("{0:P0}", 0.15), "15\u00A0%");
    EXPECT_EQ(CompositeFormat::Format("{0}", 1.5), "1,5");
    Culture::SetCurrent(Culture::Get("en-US"));
    EXPECT_EQ(CompositeFormat::Format("{0:N2}", 1234.5), "1,234.50");
    // The percent pattern is part of the culture too: no space here, a plain space in the
    // invariant culture and a no-break space in Russian.
    EXPECT_EQ(CompositeFormat::Format("{0:P0}", 0.15), "15%");
    Culture::SetCurrent(Culture::Get("de-DE"));
    EXPECT_EQ(CompositeFormat::Format("{0:N1}", -1234.56), "-1.234,6");
    // The invariant form ignores the current culture.
    EXPECT_EQ(CompositeFormat::FormatInvariant("{0:N1}", -1234.56), "-1,234.6");
    // The checks above are EXPECT and not ASSERT, so a failed one still reaches this restore.
    // Without it later tests in the process would format with German separators.
    Culture::SetCurrent(previous);
}
