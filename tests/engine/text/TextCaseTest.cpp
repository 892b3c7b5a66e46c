/*
 * Checks the conversion of names to snake case and the upper and lower case rules that depend on
 * the culture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/text/TextCase.h"

using namespace bw::engine;

TEST(TextCase, SnakeCaseOfNames) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // A run of capitals is one word up to the capital that starts the next: HTML, then Parser. An
    // existing underscore is doubled, while a run of spaces gives one.
    const std::vector<Case> cases = {
        {"HTMLParser", "html_parser"},
        {"BuildStart", "build_start"},
        {"Build Start", "build_start"},
        {"level2Up", "level_2_up"},
        {" start", "_start"},
        {"snake_case", "snake__case"},
        {"ID", "id"},
        {"ShopUI", "shop_ui"},
        {"Build  Start", "build_start"},
        {"", ""},
        {"ПокупкаЗавершена", "покупка_завершена"},
    };
    for (const auto& c : cases) EXPECT_EQ(TextCase::ToSnakeCase(c.text), c.expected) << c.text;
}

TEST(TextCase, CultureRules) {
    EXPECT_EQ(TextCase::ToUpper("i", Culture::Get("tr-TR")), "\u0130");
    EXPECT_EQ(TextCase::ToUpper("i", Culture::Invariant()), "I");
    EXPECT_EQ(TextCase::ToLower("I", Culture::Get("tr-TR")), "\u0131");
    EXPECT_EQ(TextCase::ToLower("ПРИВЕТ, Мир", Culture::Get("ru-RU")), "привет, мир");
    EXPECT_EQ(TextCase::ToUpper("straße", Culture::Get("de-DE")), "STRASSE");
    EXPECT_EQ(TextCase::ToUpper("ёлка", Culture::Invariant()), "ЁЛКА");
}
