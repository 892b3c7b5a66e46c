/*
 * Exercises matching, replacing, options and error reporting of the regular expression wrapper on
 * UTF-8 text. Each Regex is built from its pattern in the constructor, which throws RegexError on
 * a bad one; input that is not valid UTF-8 is still searched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Regex.h"

using namespace bw::engine;

TEST(Regex, KeyReferencesSkipNumericPlaceholders) {
    // The character class accepts digits, so without the lookahead {0} would be taken as a key.
    // The lookahead wants the closing brace right after the digits, so a key that merely starts
    // with a digit still matches.
    const Regex references("(?!{\\d+}){([a-zA-Z\\d_]+)}");
    const auto matches = references.Matches("Buy for {price_label}: {0} left, {1}");
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].value, "{price_label}");
    EXPECT_EQ(matches[0].groups[1].value, "price_label");
    EXPECT_EQ(references.Replace("{a} and {b} {0}",
                                 [](const RegexMatch& m) { return "<" + m.groups[1].value + ">"; }),
              "<a> and <b> {0}");
}

TEST(Regex, UnicodeClasses) {
    struct Case {
        const char* pattern;
        const char* input;
        const char* replacement;
        const char* expected;
    };
    // In a replacement, $$ is a plain dollar sign and $& the whole match. The pattern x* also
    // matches nothing at all, so "ab" has empty matches before a, before b and at the end, which
    // gives "-a-b-".
    const std::vector<Case> cases = {
        {"[\\W_]+|\\d+", "Привет, мир_42!", "", "Приветмир"},
        {"[\\W_]+|\\d+", "Level 2: Café", "", "LevelCafé"},
        {"\\D+", "Room №12, floor ٣", "", "12٣"},
        {"\\s+", "a\u00A0b\tc", "-", "a-b-c"},
        {"(\\w+)@(\\w+)", "user@host", "$2 at $1 ($$, $&)", "host at user ($, user@host)"},
        {"(?<word>\\p{Lu}\\p{Ll}+)", "Идёт Дождь", "[${word}]", "[Идёт] [Дождь]"},
        {"x*", "ab", "-", "-a-b-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Regex(c.pattern).Replace(c.input, c.replacement), c.expected) << c.pattern;
}

TEST(Regex, OptionsAndUnanchoredSearch) {
    EXPECT_TRUE(Regex("ПРИВЕТ", RegexOptions::IgnoreCase).IsMatch("привет"));
    EXPECT_FALSE(Regex("ПРИВЕТ").IsMatch("привет"));
    // With this option the blanks and the # comment are not part of the pattern, which leaves
    // price\d+.
    EXPECT_TRUE(
        Regex("price \\d+  # a cost column", RegexOptions::IgnorePatternWhitespace).IsMatch("xprice12"));
    EXPECT_TRUE(Regex("_cost").IsMatch("treatment_cost_2"));
    EXPECT_TRUE(Regex("^b$", RegexOptions::Multiline).IsMatch("a\nb\nc"));
    EXPECT_FALSE(Regex("^b$").IsMatch("a\nb\nc"));
    EXPECT_TRUE(Regex("a.b", RegexOptions::Singleline).IsMatch("a\nb"));
    EXPECT_TRUE(Regex("\\d+(?= s)").Match("wait 15 s")->value == "15");
    EXPECT_FALSE(Regex("\\d+(?= s)").IsMatch("wait 15 m"));
    const auto second = Regex("\\d").Match("1a2", 1);
    ASSERT_TRUE(second);
    // The search starts at position 1, but the index still counts from the start of the input.
    EXPECT_EQ(second->index, 2u);
}

TEST(Regex, BadPatternsAndBadInputAreErrorsNotCrashes) {
    for (const char* bad : {"(", "[a-", "a{2,1}", "(?<n>a)(?<n>b)", "\\", "*a"}) {
        try {
            Regex regex(bad);
            ADD_FAILURE() << "compiled: " << bad;
        } catch (const RegexError& error) {
            EXPECT_FALSE(std::string(error.what()).empty()) << bad;
        }
    }
    // The literal is split because c and d are hex digits and would be read as part of the \xFE
    // escape.
    const std::string broken =
        "ab\xFF\xFE"
        "cd";
    EXPECT_EQ(Regex("\\w+").Matches(broken).size(), 2u);
    // The two bad bytes hold positions 2 and 3, so c is at 4: indexes refer to the input as it was
    // passed in.
    EXPECT_EQ(Regex("c").Match(broken)->index, 4u);
}
