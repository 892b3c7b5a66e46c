#include <gtest/gtest.h>

#include "framework/extensions/StringExtensions.h"

using namespace bw;

TEST(StringExtensions, AnalyticsKeysAndStrippedNames) {
    const struct {
        const char* text;
        const char* snake;
        const char* letters;
        const char* digits;
    } cases[] = {
        {"HTMLParser", "html_parser", "HTMLParser", ""},
        {"BuildStart", "build_start", "BuildStart", ""},
        {"MoneyGeneration", "money_generation", "MoneyGeneration", ""},
        {"StaffCapacity", "staff_capacity", "StaffCapacity", ""},
        {"Build Start", "build_start", "BuildStart", ""},
        {"level2Up", "level_2_up", "levelUp", "2"},
        {" lead", "_lead", "lead", ""},
        {"Экран 3", "экран_3", "Экран", "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringExtensions::ToSnakeCase(c.text), c.snake);
        EXPECT_EQ(StringExtensions::ToOnlyLetters(c.text), c.letters);
        EXPECT_EQ(StringExtensions::ToOnlyDigits(c.text), c.digits);
    }
    EXPECT_EQ(StringExtensions::ToOnlyLetters("Shop_Screen (12)"), "ShopScreen");
    EXPECT_EQ(StringExtensions::ToOnlyDigits("Shop_Screen (12)"), "12");
}
