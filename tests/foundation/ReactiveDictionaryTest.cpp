/*
 * Checks which events a reactive dictionary raises, in what order, and which stored values it
 * watches. Most tests attach listeners that write each event as a line of text, make a series of
 * changes and compare the whole log. Watching is the subtle part: Add, Reinit and creating reads
 * subscribe to a value, while Set stores it without doing so. The last tests cover untyped access,
 * values that outlive the dictionary and what is written on saving.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EventLog.h"
#include "engine/log/ScopedCapture.h"
#include "engine/reflect/JsonTextWriter.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/ReactiveDictionary.h"
#include "foundation/ReactiveValue.h"

using namespace bw;
using bw::test::EventLog;

namespace {

using Number = ReactiveValue<double>;
using Numbers = ReactiveDictionary<std::string, Number>;

std::shared_ptr<Number> Make(double value) {
    return std::make_shared<Number>(value);
}

// A null item still gives a readable line instead of a crash.
std::string Text(const std::shared_ptr<Number>& value) {
    return value ? value->ToString() : "absent";
}

// Attaches a listener to all four events. The log and the dictionary are captured by reference and
// must outlive the last event; the prefix is copied, because the default argument is a temporary
// that is gone after the call.
template <class Dictionary>
void Record(Dictionary& dictionary, EventLog& log, const std::string& prefix = "") {
    using Item = typename Dictionary::Item;
    dictionary.OnItemAdded().AddListener(
        [&log, prefix](const std::string& k, const Item& v) { log.Add(prefix + "OnItemAdded", k, Text(v)); });
    dictionary.OnItemChanged().AddListener([&log, prefix](const std::string& k, const Item& v) {
        log.Add(prefix + "OnItemChanged", k, Text(v));
    });
    dictionary.OnItemRemoved().AddListener([&log, prefix](const std::string& k, const Item& v) {
        log.Add(prefix + "OnItemRemoved", k, Text(v));
    });
    dictionary.OnChanged().AddListener([&log, prefix, &dictionary](const typename Dictionary::Data&) {
        // The count is read while the event runs, so the log shows the size at that moment.
        log.Add(prefix + "OnChanged", dictionary.Count());
    });
}

}  // namespace

TEST(ReactiveDictionary, WatchesWhatAddAndReinitStoreButNotTheIndexerWrite) {
    Numbers numbers;
    EventLog log;
    Record(numbers, log);
    auto added = Make(1);
    auto set = Make(2);
    numbers.Add("a", added);
    // Set raises the same two events as Add for a new key, but does not subscribe to the value.
    numbers.Set("s", set);
    added->SetValue(10);
    set->SetValue(20);  // not watched
    // Reinit subscribes to the stored values, so "s" is watched from here on. The second call must
    // not double the subscriptions, or each later change would be logged twice.
    numbers.Reinit();
    numbers.Reinit();  // still watched once
    set->SetValue(21);
    added->SetValue(11);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"OnItemAdded(a, 1)", "OnChanged(1)", "OnItemAdded(s, 2)",
                                                    "OnChanged(2)", "OnItemChanged(a, 10)", "OnChanged(2)",
                                                    "OnItemChanged(s, 21)", "OnChanged(2)",
                                                    "OnItemChanged(a, 11)", "OnChanged(2)"}));
}

TEST(ReactiveDictionary, IndexerWriteOverAWatchedValueLeavesTheFormerOneWatched) {
    Numbers numbers;
    auto v = Make(1);
    auto w = Make(2);
    numbers.Add("k", v);
    EventLog log;
    Record(numbers, log);
    // Writing the object that is already stored raises no event.
    numbers.Set("k", v);  // the object already there
    numbers.Set("k", w);
    v->SetValue(5);  // reported with the value now under the key
    w->SetValue(6);  // not watched
    // The first pair comes from storing w. The second comes from v changing to 5, yet shows 2,
    // because the event looks up what the key holds now.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"OnItemChanged(k, 2)", "OnChanged(1)",
                                                    "OnItemChanged(k, 2)", "OnChanged(1)"}));
}

TEST(ReactiveDictionary, RemoveAndClearStopWatching) {
    Numbers numbers;
    auto x = Make(1);
    auto y = Make(2);
    numbers.Add("a", x);
    numbers.Add("b", y);
    EventLog log;
    Record(numbers, log);
    // Removing an unknown key returns false and raises nothing.
    EXPECT_FALSE(numbers.Remove("missing"));
    EXPECT_TRUE(numbers.Remove("a"));
    // Not logged, since x was removed; the new value first shows when x is added again as 3.
    x->SetValue(3);
    numbers.Add("a", x);
    numbers.Clear();
    x->SetValue(4);
    y->SetValue(5);
    // Clearing an empty dictionary still raises OnChanged, but has no items to report. Hence the
    // log ends with OnChanged(0) twice.
    numbers.Clear();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{
                              "OnItemRemoved(a, 1)", "OnChanged(1)", "OnItemAdded(a, 3)", "OnChanged(2)",
                              "OnItemRemoved(a, 3)", "OnItemRemoved(b, 2)", "OnChanged(0)", "OnChanged(0)"}));
}

TEST(ReactiveDictionary, CreatingReads) {
    Numbers numbers;
    EventLog log;
    Record(numbers, log);
    // Without permission to create, a missing key gives null and adds no entry.
    EXPECT_EQ(numbers.Get("a", false), nullptr);
    // A factory that returns null adds no entry and raises no event.
    EXPECT_EQ(numbers.GetOrCreate("b", [] { return std::shared_ptr<Number>(); }), nullptr);
    auto created = numbers.Get("a", true);
    ASSERT_NE(created, nullptr);
    // The second read finds the entry made by the first and returns the same object.
    EXPECT_EQ(numbers.Get("a", true), created);
    // A created value is watched like an added one, so this change is logged.
    created->SetValue(2);
    auto made = numbers.GetOrCreate("c", [] { return Make(7); });
    EXPECT_EQ(made->Value(), 7);
    EXPECT_EQ(log.Take(),
              (std::vector<std::string>{"OnItemAdded(a, 0)", "OnChanged(1)", "OnItemChanged(a, 2)",
                                        "OnChanged(1)", "OnItemAdded(c, 7)", "OnChanged(2)"}));
    // A key already present and a null value are both refused with an exception, before any event
    // goes out.
    EXPECT_THROW(numbers.Add("a", Make(1)), std::invalid_argument);
    EXPECT_THROW(numbers.Add("n", nullptr), std::invalid_argument);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(ReactiveDictionary, ChangesRiseThroughNestedDictionaries) {
    using Inner = Numbers;
    ReactiveDictionary<std::string, Inner> outer;
    auto inner = std::make_shared<Inner>();
    auto param = Make(1);
    // The value goes in before recording starts, so its add events are not logged.
    inner->Add("speed", param);
    EventLog log;
    Record(*inner, log, "inner.");
    outer.Add("module", inner);
    outer.OnItemChanged().AddListener([&](const std::string& k, const std::shared_ptr<Inner>& v) {
        log.Add("outer.OnItemChanged", k, v->Count());
    });
    outer.OnChanged().AddListener([&](const auto&) { log.Add("outer.OnChanged"); });
    // The change climbs one level at a time: the inner item event, the inner change event, then
    // the same pair on the outer dictionary under the key "module".
    param->SetValue(2);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"inner.OnItemChanged(speed, 2)", "inner.OnChanged(1)",
                                                    "outer.OnItemChanged(module, 1)", "outer.OnChanged"}));
}

TEST(ReactiveDictionary, ValueWriteClearsThenAdds) {
    Numbers numbers;
    auto x = Make(1);
    numbers.Add("a", x);
    EventLog log;
    Record(numbers, log);
    numbers.SetValue({{"c", Make(3)}});
    // The write clears the dictionary before adding, so the new contents must be secured first;
    // otherwise passing in its own contents would leave it empty.
    numbers.SetValue(numbers.Value());  // its own contents survive
    EXPECT_EQ(log.Take(), (std::vector<std::string>{
                              "OnItemRemoved(a, 1)", "OnChanged(0)", "OnItemAdded(c, 3)", "OnChanged(1)",
                              "OnItemRemoved(c, 3)", "OnChanged(0)", "OnItemAdded(c, 3)", "OnChanged(1)"}));
    // The first write dropped x, so its changes are no longer reported.
    x->SetValue(2);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(ReactiveDictionary, UntypedEntryPointsLogWhatIsNotAKeyOrValue) {
    engine::ScopedCapture capture;
    Numbers numbers;
    // An empty std::any is not a value of the item type, so the call is logged and stores nothing.
    // The next two calls fail on the type of their key.
    numbers.SetUntyped(std::any(std::string("k")), std::any());
    numbers.AddUntyped(std::any(3), std::any(Make(1)));
    numbers.RemoveUntyped(std::any(3.5));
    // The right types go through, which makes this the one entry that is counted.
    numbers.SetUntyped(std::any(std::string("k")), std::any(Make(4)));
    EXPECT_EQ(numbers.Count(), 1);
    EXPECT_TRUE(numbers.ContainsUntyped(std::any(std::string("k"))));
    EXPECT_FALSE(numbers.ContainsUntyped(std::any(1)));
    // A key of the right type that is absent throws, while a key of the wrong type gives an empty
    // result. Neither adds to the log.
    EXPECT_THROW(numbers.GetUntyped(std::any(std::string("missing"))), std::out_of_range);
    EXPECT_FALSE(numbers.GetUntyped(std::any(1)).has_value());
    const std::string type = TypeName<Numbers>();
    const auto entries = capture->Entries();
    ASSERT_EQ(entries.size(), 3u);
    // The empty value prints as nothing, which leaves two spaces in a row.
    EXPECT_EQ(entries[0].message, "Setting  to " + type + "[k]");
    // The int key is printed as a number, whereas the shared pointer is shown by its type name.
    EXPECT_EQ(entries[1].message, "Adding 3+" + TypeName<std::shared_ptr<Number>>() + " to " + type + ")");
    EXPECT_EQ(entries[2].message, "Removing 3.5 from " + type);
}

TEST(ReactiveDictionary, ValueThatOutlivesTheDictionaryNeverCallsIntoIt) {
    // Both values are created outside the block, so they live on after the dictionary.
    auto survivor = Make(1);
    auto replaced = Make(2);
    int dictionaryChanges = 0;
    {
        Numbers numbers;
        numbers.Add("k", replaced);
        numbers.Set("k", survivor);  // `replaced` stays watched by the key
        // Makes the dictionary watch the survivor too, so both values hold a subscription when the
        // dictionary is destroyed.
        numbers.Reinit();
        numbers.OnChanged().AddListener([&](const Numbers::Data&) { ++dictionaryChanges; });
        survivor->SetValue(5);
        EXPECT_EQ(dictionaryChanges, 1) << "the value is watched while the dictionary lives";
    }
    // The sanitizer build also catches a call into the destroyed dictionary.
    survivor->SetValue(3);
    // This value was no longer stored under the key, so clearing subscriptions for the current
    // entries alone would miss it.
    replaced->SetValue(4);
    EXPECT_EQ(dictionaryChanges, 1);
    EXPECT_EQ(survivor->Value(), 3);
}

// Saving walks an order of the entries kept between saves: every change of keys in between must show in
// the next save, and none of the entries it held may be read once removed.
TEST(ReactiveDictionary, EverySaveWritesTheEntriesOfTheMoment) {
    Numbers numbers;
    // Parsing the text back makes the comparison independent of spacing and key order.
    auto saved = [&numbers] {
        engine::JsonTextWriter writer(engine::TypeRegistry::Shared(), 2);
        numbers.VisitField(writer, "numbers");
        return nlohmann::json::parse(writer.Text()).at("numbers");
    };
    numbers.Add("b", Make(2));
    numbers.Add("a", Make(1));
    EXPECT_EQ(saved(), nlohmann::json::parse(R"({"a": 1.0, "b": 2.0})"));
    numbers.Get("a")->SetValue(5);
    numbers.Set("b", Make(3));
    EXPECT_EQ(saved(), nlohmann::json::parse(R"({"a": 5.0, "b": 3.0})")) << "new values under the same keys";
    // One key goes and another comes, so the count stays at two. A kept order that was renewed
    // only when the count changed would still hold the removed "a".
    numbers.Remove("a");
    numbers.Set("c", Make(4));
    EXPECT_EQ(saved(), nlohmann::json::parse(R"({"b": 3.0, "c": 4.0})")) << "a key replaced, the count kept";
    // Entries made by creating reads must show up in the next save as well.
    numbers.Get("d", true);
    numbers.GetOrCreate("e", [] { return Make(6); });
    EXPECT_EQ(saved(), nlohmann::json::parse(R"({"b": 3.0, "c": 4.0, "d": 0.0, "e": 6.0})"));
    numbers.SetValue({{"f", Make(7)}});
    EXPECT_EQ(saved(), nlohmann::json::parse(R"({"f": 7.0})"));
    numbers.Clear();
    // With no entries left, the save is an empty object, not null.
    EXPECT_EQ(saved(), nlohmann::json::object());
}
