/*
 * Checks that JSON streamed straight to text equals, byte for byte, the JSON built as a tree and
 * then dumped. One record goes down both routes: ViaTree builds the tree and dumps it, while
 * Streamed lets the record visit a text writer directly. The tree's output serves as the expected
 * value, so few literal texts are spelled out here. A second test gives both routes malformed
 * UTF-8 and expects each to throw.
 */
#include "engine/reflect/JsonTextWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/FieldError.h"
#include "engine/reflect/IReflected.h"
#include "engine/reflect/JsonWriter.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/text/DateTime.h"

using namespace bw::engine;

namespace {

struct Inner {
    std::string label;
    std::vector<int64_t> empty;
    void Fields(FieldVisitor& v) {
        v("label", label);
        v("empty", empty);
    }
};

// Members visited out of their byte order, one name twice, and every sort of value and nesting.
struct Sampler final : IReflected {
    std::vector<std::string> texts;
    std::vector<double> numbers;
    int64_t smallest = std::numeric_limits<int64_t>::min();
    // 2^64 - 1 fits neither an int64_t nor, exactly, a double, so a writer that passed it through
    // either would print other digits.
    uint64_t largest = std::numeric_limits<uint64_t>::max();
    bool flag = true;
    std::optional<std::string> absent;
    std::map<std::string, int32_t> byName;
    std::map<std::string, Inner> records;
    std::vector<std::vector<int32_t>> nested;
    DateTime when = DateTime(2026, 12, 28, 22, 30, 15, DateTimeKind::Utc);
    int32_t first = 1;
    int32_t second = 2;

    void Fields(FieldVisitor& v) override {
        v("zeta", texts);
        v("#", first);
        v("Alpha", numbers);
        v("alpha", smallest);
        v("largest", largest);
        v("flag", flag);
        v("absent", absent);
        v("byName", byName);
        v("records", records);
        v("nested", nested);
        v("when", when);
        // One name with two values, 1 and then 2: a stream cannot simply append both, since the
        // tree keeps just the last.
        v("twice", first);
        v("twice", second);
    }
};

std::string ViaTree(IReflected& record) {
    return JsonWriter::Write(record, TypeRegistry::Shared()).dump(2);
}

std::string Streamed(IReflected& record) {
    // The indent must equal the one given to dump, or the two texts would differ in white space
    // alone.
    JsonTextWriter writer(TypeRegistry::Shared(), 2);
    record.Fields(writer);
    return writer.Text();
}

}  // namespace

TEST(JsonTextWriter, WritesTheSameBytesAsTheDumpedTree) {
    Sampler sampler;
    sampler.texts = {"",
                     "plain",
                     "quote \" and \\ slash /",
                     "\b\f\n\r\t\x01\x1f\x7f",
                     "Größe €",
                     "\xF0\x9F\x98\x80",
                     "</script>"};
    // Besides plain values these include negative zero, a subnormal, an integer past 2^53, and
    // infinity and NaN, for which JSON has no number.
    sampler.numbers = {0.0,
                       -0.0,
                       1.0,
                       0.1,
                       1.0 / 3,
                       1e300,
                       -2.5e-310,
                       123456789012345678.0,
                       1e21,
                       1e-7,
                       std::numeric_limits<double>::infinity(),
                       std::nan("")};
    // Keys need escaping too. std::map hands them over in byte order, so the empty key comes first
    // and "é" last.
    sampler.byName = {{"b", 2}, {"a", 1}, {"é", 3}, {"\"q\"", 4}, {"", 5}};
    sampler.records = {{"one", {"first", {}}}, {"two", {"", {}}}};
    sampler.nested = {{}, {1, 2}, {3}};
    const std::string tree = ViaTree(sampler);
    EXPECT_EQ(Streamed(sampler), tree);

    EXPECT_NE(tree.find("\"twice\": 2"), std::string::npos) << "a name visited twice keeps its last value";
    Sampler bare;
    EXPECT_EQ(Streamed(bare), ViaTree(bare));

    struct Empty final : IReflected {
        void Fields(FieldVisitor&) override {}
    } empty;
    EXPECT_EQ(Streamed(empty), "{}");
}

TEST(JsonTextWriter, RefusesTextsThatAreNotUtf8) {
    // In order: a lead byte without its continuation, an overlong NUL, the surrogate U+D800,
    // U+110000 just past the last code point, and a byte that UTF-8 does not use.
    for (const std::string bad : {"\xC3", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\xFF"}) {
        Sampler sampler;
        sampler.nested = {{1}};
        // The bad text sits at index 1, so the error has to carry the path zeta[1] and not only
        // the field's name.
        sampler.texts = {"good", bad};
        JsonTextWriter writer(TypeRegistry::Shared(), 2);
        try {
            sampler.Fields(writer);
            ADD_FAILURE() << "accepted " << testing::PrintToString(bad);
        } catch (const FieldError& error) {
            EXPECT_NE(std::string(error.what()).find("zeta[1]"), std::string::npos) << error.what();
        }
        EXPECT_THROW(ViaTree(sampler), std::exception) << "the tree refuses it too";
    }
}
