/*
 * Compares the bytes that BsonWriter produces from visitor calls with those BsonConverter makes
 * from an equal JSON tree. WriteEverything plays the part of an object's fields and feeds the
 * writer values, lists, records, dictionaries and nulls. It has to go in the order of names,
 * because the JSON tree sorts its keys and the bytes depend on that order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/FieldError.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/text/DateTime.h"
#include "foundation/persistence/BsonConverter.h"
#include "foundation/persistence/BsonWriter.h"

using namespace bw;
using engine::DateTime;
using engine::DateTimeKind;

namespace {

// Every primitive of the visitor, written by hand as a slot's members would be.
void WriteEverything(engine::FieldVisitor& v) {
    bool yes = true;
    int64_t small = -5;
    int64_t big = int64_t(1) << 40;
    uint64_t unsignedValue = 7;
    double half = 2.5;
    // The length is given because the constructor for plain literals would stop at the NUL after
    // a.
    std::string withNul("a\0b", 3);
    // A lead byte with nothing after it is not valid UTF-8; the expected tree has U+FFFD in its
    // place.
    std::string malformed = "x\xC3";
    DateTime when(2026, 3, 1, 12, 30, 45, DateTimeKind::Utc);
    // Five ticks before 1970: a millisecond before, rounded towards the past.
    DateTime before(DateTime::UnixEpoch().Ticks() - 5, DateTimeKind::Utc);
    bool isNull = true;
    bool notNull = false;
    // In the order of names, as the tree of the expectation keeps its members.
    v.Value("before", before);
    v.Value("big", big);
    std::vector<std::string> keys;
    v.BeginDictionary("dictionary", keys);
    // BSON ends a key with a NUL, so a NUL inside a key becomes U+FFFD. In a text value, which has
    // a stored length, it is kept, as withNul shows.
    v.Value(std::string_view("a\0b", 3), half);
    v.Value("\xFF", half);
    v.EndDictionary();
    v.Value("half", half);
    size_t count = 12;
    v.BeginList("list", count);
    // BSON names list items by their decimal index, so twelve items also test the two-digit names
    // 10 and 11. The bytes follow the calls and not the count: the empty list inside is announced
    // with 12 too.
    for (int64_t i = 0; i < 12; ++i) v.Value({}, i);
    v.BeginList({}, count);
    v.EndList();
    v.EndList();
    v.Value("malformed", malformed);
    v.Null("nothing", isNull);
    v.BeginRecord("record");
    v.Value("inner", half);
    v.EndRecord();
    // With false, Null writes nothing at all, so the expected tree has no such member.
    v.Null("skipped", notNull);
    v.Value("small", small);
    v.Value("unsigned", unsignedValue);
    v.Value("when", when);
    v.Value("withNul", withNul);
    v.Value("yes", yes);
}

}  // namespace

TEST(BsonWriter, WritesTheBytesOfLibbsonForTheSameTree) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < 12; ++i) list.push_back(i);
    list.push_back(nlohmann::json::array());
    const nlohmann::json tree = {
        {"yes", true},
        {"small", -5},
        {"big", int64_t(1) << 40},
        {"unsigned", 7},
        {"half", 2.5},
        {"withNul", std::string("a\0b", 3)},
        {"malformed", "x\uFFFD"},
        {"when", BsonConverter::Date(1772368245000)},
        {"before", BsonConverter::Date(-1)},
        {"nothing", nullptr},
        {"record", {{"inner", 2.5}}},
        {"list", list},
        {"dictionary", {{"\uFFFD", 2.5}, {"a\uFFFDb", 2.5}}},
    };
    const std::vector<uint8_t> expected = BsonConverter::ToBson(tree);

    // Text that is already there shows that the writer appends. The document starts with its own
    // length, which must not count these six bytes.
    std::string bytes = "prefix";
    BsonWriter writer(engine::TypeRegistry::Shared(), bytes);
    WriteEverything(writer);
    // The document is complete only after this call, so the bytes are not looked at earlier.
    writer.Finish();
    ASSERT_EQ(bytes.substr(0, 6), "prefix");
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 6, bytes.end()), expected);
    // And it reads back as the tree.
    EXPECT_EQ(
        BsonConverter::FromBson(reinterpret_cast<const uint8_t*>(bytes.data()) + 6, bytes.size() - 6).dump(),
        tree.dump());
}
