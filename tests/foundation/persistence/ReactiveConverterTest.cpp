/*
 * Checks how members held through reactive interfaces are written to JSON and read back. Held
 * offers its members to a JsonWriter or JsonReader through Fields, and the fixture's Write and
 * Read run that over a JSON tree. Writing stores the plain value inside the reactive object.
 * Reading fills a writable object in place, and otherwise makes a new one if the value type is
 * among the supported ones. Losses show up as errors in the captured log.
 */
#include "foundation/persistence/ReactiveConverter.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/log/ScopedCapture.h"
#include "engine/reflect/JsonReader.h"
#include "engine/reflect/JsonWriter.h"
#include "foundation/ReactiveBase.h"

using namespace bw;
using engine::LogLevel;

namespace {

// A record of reactive fields: its value is the record itself.
class Ward final : public ReactiveBase<Ward> {
public:
    int32_t beds = 3;
    void Fields(engine::FieldVisitor& v) { v("beds", beds); }
};

// Read-only state that cannot be written.
class Fixed final : public IReadOnlyReactive<int32_t> {
public:
    const int32_t& Value() const override { return value; }
    // Required by the interface; nothing in this class raises the event.
    Event<const int32_t&>& OnChanged() override { return changed; }
    std::any UntypedValue() const override { return value; }

private:
    int32_t value = 9;
    Event<const int32_t&> changed;
};

// Members held through the reactive interfaces.
struct Held {
    std::shared_ptr<IReadOnlyReactive<int32_t>> count;
    std::shared_ptr<IReadWriteReactive<std::string>> name;
    std::shared_ptr<IReadOnlyReactive<float>> rate;
    std::shared_ptr<IReadOnlyReactive<double>> share;
    std::shared_ptr<IReadWriteReactive<bool>> open;
    std::shared_ptr<IReadOnlyReactive<int64_t>> total;
    std::shared_ptr<IReadOnlyReactive<Ward>> ward;

    // Serves both directions: the visitor decides whether the members are read or written. The
    // names are the JSON keys that the tests use.
    void Fields(engine::FieldVisitor& v) {
        v("count", count);
        v("name", name);
        v("rate", rate);
        v("share", share);
        v("open", open);
        v("total", total);
        v("ward", ward);
    }
};

class ReactiveConverterTest : public testing::Test {
protected:
    // The writer fills the tree it was given, so the tree must outlive it and starts as an empty
    // object to take the members.
    nlohmann::json Write(Held& held) {
        nlohmann::json tree = nlohmann::json::object();
        engine::JsonWriter writer(tree, types);
        held.Fields(writer);
        return tree;
    }
    void Read(const nlohmann::json& tree, Held& held) {
        engine::JsonReader reader(tree, types);
        held.Fields(reader);
    }

    engine::TypeRegistry types;
    engine::ScopedCapture log;
};

TEST_F(ReactiveConverterTest, ValuesAreWrittenPlainAndNothingAsNull) {
    Held held;
    held.count = std::make_shared<ReactiveValue<int32_t>>(7);
    held.name = std::make_shared<ReactiveValue<std::string>>("east");
    // Beyond 32 bits, so a value narrowed on the way would not compare equal.
    held.total = std::make_shared<ReactiveValue<int64_t>>(int64_t{1} << 40);
    const nlohmann::json tree = Write(held);
    EXPECT_EQ(tree["count"], 7);
    EXPECT_EQ(tree["name"], "east");
    EXPECT_EQ(tree["total"], int64_t{1} << 40);
    EXPECT_TRUE(tree["rate"].is_null());
    EXPECT_TRUE(tree["ward"].is_null());
    EXPECT_TRUE(log->Entries().empty()) << "holding nothing loses nothing";
}

// The value of a Ward is the Ward itself, so there is no plain value to store. The member becomes
// null and the loss is logged once, unlike an empty member, which becomes null without an error.
TEST_F(ReactiveConverterTest, AnObjectThatIsItsOwnValueIsDataLoss) {
    Held held;
    held.ward = std::make_shared<Ward>();
    const nlohmann::json tree = Write(held);
    EXPECT_TRUE(tree["ward"].is_null());
    EXPECT_EQ(log->Count(LogLevel::Error, "Data loss: "), 1u);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Ward"));
}

TEST_F(ReactiveConverterTest, ReadingFillsAWritableObjectSilentlyWithoutItsPreprocessor) {
    Held held;
    // This preprocessor would cut "western" to "we". Finding the full text after reading shows
    // that the stored value went past it.
    auto name = std::make_shared<ReactiveValue<std::string>>(
        [](const std::string& text) { return text.substr(0, 2); });
    int events = 0;
    name->OnChanged().AddListener(Listener<const std::string&>([&](const std::string&) { ++events; }));
    held.name = name;
    Read(nlohmann::json{{"name", "western"}}, held);
    // The same object must remain, or listeners added before loading would be left on an abandoned
    // one.
    EXPECT_EQ(held.name.get(), name.get()) << "filled in place";
    EXPECT_EQ(name->Value(), "western");
    EXPECT_EQ(events, 0);

    Read(nlohmann::json{{"name", nullptr}}, held);
    EXPECT_EQ(name->Value(), "western") << "a stored null leaves it";
}

// The five kinds are int32_t, std::string, float, double and bool.
TEST_F(ReactiveConverterTest, ReadingMakesReactiveValuesOfTheFivePlainKindsOnly) {
    Held held;
    // Holds 9 and has no way to be set, so reading 4 has to put a new object in its place.
    held.count = std::make_shared<Fixed>();
    // 0.5 and 0.25 are exact in binary, so the comparisons below need no tolerance.
    Read(nlohmann::json{{"count", 4}, {"name", "north"}, {"rate", 0.5}, {"share", 0.25}, {"open", true}},
         held);
    ASSERT_TRUE(held.count && held.name && held.rate && held.share && held.open);
    EXPECT_EQ(dynamic_cast<ReactiveValue<int32_t>*>(held.count.get())->Value(), 4)
        << "a read-only object is replaced";
    EXPECT_EQ(held.name->Value(), "north");
    EXPECT_EQ(held.rate->Value(), 0.5f);
    EXPECT_EQ(held.share->Value(), 0.25);
    EXPECT_TRUE(held.open->Value());
    EXPECT_TRUE(log->Entries().empty());

    held.total = nullptr;
    // An int64_t can be written, but no object is made for it on reading: the member stays empty
    // and the error is logged.
    Read(nlohmann::json{{"total", 42}}, held);
    EXPECT_FALSE(held.total);
    // The message shows the type as the platform names it; int64_t appears as long here.
    EXPECT_EQ(log->Count(LogLevel::Error,
                         "Reading '42' as 'bw::IReadOnlyReactive<long>' into '' is not implemented"),
              1u);
}

}  // namespace
