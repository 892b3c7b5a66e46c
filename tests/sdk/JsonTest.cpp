/*
 * Checks the JSON writer and reader separately, then against each other. The writing cases compare
 * exact text, so compactness, escape forms, digit counts and member order are all pinned. The
 * reading cases look at how values are typed, how repeated keys resolve and that refused text
 * comes back as null. The last test feeds written text to the reader, which ties the two halves
 * together.
 */
#include "sdk/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/log/ScopedCapture.h"

namespace bw {
namespace {

struct WriteCase {
    const char* name;
    JsonValue value;
    const char* expected;
};

TEST(JsonSerialize, WritesEachKindCompactly) {
    // The expected texts are pure ASCII: a character beyond the basic plane becomes a surrogate
    // pair of two escapes. A float is rounded to 7 significant digits, so 3.14159265f gives
    // 3.141593.
    const WriteCase cases[] = {
        {"null", JsonValue(), "null"},
        {"true", true, "true"},
        {"int32", int32_t{-7}, "-7"},
        {"uint8", uint8_t{200}, "200"},
        {"int64 max", std::numeric_limits<int64_t>::max(), "9223372036854775807"},
        {"uint64 max", std::numeric_limits<uint64_t>::max(), "18446744073709551615"},
        {"single keeps 7 digits", 3.14159265f, "3.141593"},
        {"double keeps 15 digits", 3.141592653589793, "3.14159265358979"},
        {"double whole", 2.0, "2"},
        {"double small", 0.0001, "0.0001"},
        {"not finite", std::numeric_limits<double>::infinity(), "null"},
        {"character", 'q', "\"q\""},
        {"escapes", std::string("\"\\\b\f\n\r\t/"), R"("\"\\\b\f\n\r\t/")"},
        {"control", std::string("a\x01"), R"("a\u0001")"},
        {"delete", std::string("\x7f"), R"("\u007f")"},
        {"cyrillic", std::string("Ж"), R"("\u0416")"},
        {"lower-case hex", std::string("é"), R"("\u00e9")"},
        {"beyond the basic plane", std::string("\xF0\x9F\x98\x80"), R"("\ud83d\ude00")"},
        {"list", JsonList{1, "a", JsonList{}}, R"([1,"a",[]])"},
    };
    for (const auto& c : cases) EXPECT_EQ(Json::Serialize(c.value), c.expected) << c.name;
}

TEST(JsonSerialize, ObjectKeepsTheOrderOfItsMembers) {
    JsonObject object{{"a", int32_t{1}}, {"b", true}, {"c", "x\ty"}};
    EXPECT_EQ(Json::Serialize(object), R"({"a":1,"b":true,"c":"x\ty"})");
    // Setting an existing key replaces its value in place, so "a" stays first, whereas adding one
    // is refused with false.
    object.Set("a", 2);
    EXPECT_EQ(Json::Serialize(object), R"({"a":2,"b":true,"c":"x\ty"})");
    EXPECT_FALSE(object.Add("b", false));
}

TEST(JsonDeserialize, NumbersWithoutPointAreIntegersAndWithPointDoubles) {
    // "bad" has no point and "big" has 20 digits, more than a 64-bit integer holds, so both take
    // the integer path and fail there.
    const JsonValue value =
        Json::Deserialize(R"({"i": 5, "d": 2.5, "n": -12, "bad": 1e5, "big": 99999999999999999999})");
    const auto* object = value.As<JsonObject>();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(*object->Find("i"), JsonValue(int64_t{5}));
    EXPECT_EQ(*object->Find("d"), JsonValue(2.5));
    EXPECT_EQ(*object->Find("n"), JsonValue(int64_t{-12}));
    // Without a decimal point a number must be an integer; one that is not reads as 0.
    EXPECT_EQ(*object->Find("bad"), JsonValue(int64_t{0}));
    EXPECT_EQ(*object->Find("big"), JsonValue(int64_t{0}));
}

TEST(JsonDeserialize, ReadsTextsListsAndLiterals) {
    const JsonValue value = Json::Deserialize(
        R"( { "t" : "a\"\\\/\n\u0416\ud83d\ude00\ud800x", "l": [true, false, null, {}], "t": "again" } )");
    const auto* object = value.As<JsonObject>();
    ASSERT_NE(object, nullptr);
    ASSERT_EQ(object->Size(), 2u);
    // A later duplicate key replaces the earlier value.
    EXPECT_EQ(*object->Find("t"), JsonValue("again"));
    EXPECT_EQ(*object->Find("l"), JsonValue(JsonList{true, false, JsonValue(), JsonObject{}}));
    EXPECT_EQ(Json::Deserialize(R"("a\"\\\/\n\u0416\ud83d\ude00\ud800x")"),
              JsonValue("a\"\\/\nЖ\xF0\x9F\x98\x80\xEF\xBF\xBDx"));
}

TEST(JsonDeserialize, MalformedTextIsNoneWithAWarningNamingTheSource) {
    engine::ScopedCapture log;
    const char* cases[] = {"{", "[1,]", "{\"a\" 1}", "\"open", "tru", "{} x", "\"\\q\"", "\"\\u12\""};
    for (const char* text : cases) {
        EXPECT_TRUE(Json::Deserialize(text, "reply of the test").IsNull()) << text;
    }
    // One warning for each malformed text, prefixed with the source name given to the call.
    EXPECT_EQ(log->Count(engine::LogLevel::Warning, "reply of the test: malformed JSON text"),
              std::size(cases));
    EXPECT_TRUE(Json::Deserialize("").IsNull());
}

TEST(JsonDeserialize, RefusesDeepNestingAndHugeTexts) {
    engine::ScopedCapture log;
    // Exactly MaxDepth nested lists still parse.
    const std::string deep = std::string(Json::MaxDepth + 2, '[') + std::string(Json::MaxDepth + 2, ']');
    EXPECT_TRUE(Json::Deserialize(deep).IsNull());
    const std::string fine = std::string(Json::MaxDepth, '[') + std::string(Json::MaxDepth, ']');
    EXPECT_TRUE(Json::Deserialize(fine).Is<JsonList>());
    EXPECT_TRUE(Json::Deserialize(std::string(Json::MaxTextLength + 1, ' ')).IsNull());
}

TEST(Json, WhatIsWrittenReadsBack) {
    // 42 is an int64_t because that is the type integers read back as. 1.5 keeps its point in the
    // text and so returns as a double; 2.0 would be written as 2 and come back an integer.
    const JsonObject written{{"name", "Ж \"x\""}, {"n", int64_t{42}}, {"list", JsonList{1.5, JsonValue()}}};
    EXPECT_EQ(Json::Deserialize(Json::Serialize(written)), JsonValue(written));
}

}  // namespace
}  // namespace bw
