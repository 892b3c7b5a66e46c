/*
 * Checks how a change in a field travels to the record that owns it. A record lists its reactive
 * fields through ReactiveFields, and the utility subscribes the record, or a given listener, to
 * each field in that list. Changes then rise from a value through a containing dictionary to the
 * record's own OnChanged. Other tests cover removing listeners by target and function, listeners
 * that take untyped arguments, and fields that live longer than their record.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "EventLog.h"
#include "foundation/ReactiveBase.h"
#include "foundation/ReactiveDictionary.h"
#include "foundation/ReactiveList.h"
#include "foundation/ReactiveUtility.h"
#include "foundation/ReactiveValue.h"

using namespace bw;
using bw::test::EventLog;

namespace {

// A record whose two fields exist when it wires them.
class Absence final : public ReactiveBase<Absence> {
public:
    ReactiveValue<int64_t> CheckTime;
    ReactiveValue<int64_t> FocusLossTime;
    ReactiveDictionary<std::string, ReactiveValue<double>> Params;

    // Members are constructed before the constructor body runs, so the listed addresses already
    // point to live fields.
    Absence() { ReactiveUtility::WrapAllReactiveFields(*this); }
    // The utility learns of fields only from this list; one left out would not be wired.
    std::vector<IReactive<>*> ReactiveFields() { return {&CheckTime, &FocusLossTime, &Params}; }
};

// A record whose field is filled only after the wiring ran.
class Unit final : public ReactiveBase<Unit> {
public:
    std::shared_ptr<ReactiveValue<int64_t>> EnterTime;

    Unit() {
        // EnterTime is still null here, so the list holds a null pointer and there is nothing to
        // subscribe to.
        ReactiveUtility::WrapAllReactiveFields(*this);
        EnterTime = std::make_shared<ReactiveValue<int64_t>>();
    }
    // Builds the list anew on each call, so a later wiring sees whatever object the field holds by
    // then. The pointer is borrowed; the shared_ptr keeps ownership.
    std::vector<IReactive<>*> ReactiveFields() { return {EnterTime.get()}; }
};

// A class that is not reactive itself and has no fields to offer.
struct Plain {
    int count = 0;
    std::vector<IReactive<>*> ReactiveFields() { return {}; }
};

// A holder that marks itself dirty on any change of its fields, as saved records do.
struct Holder {
    ReactiveValue<int> Level;
    ReactiveList<ReactiveValue<std::string>> Names;
    int dirty = 0;

    void SetDirty() { ++dirty; }
    // The null entry checks that gaps in the list are skipped.
    std::vector<IReactive<>*> ReactiveFields() { return {&Level, &Names, nullptr}; }
    // Gives a new listener object each time. Two of them count as the same because they name the
    // same holder and the same member function.
    Listener<> Reaction() { return Listener<>::Of<&Holder::SetDirty>(*this); }
};

}  // namespace

TEST(ReactiveBase, FieldChangeRaisesTheRecordsOnChangedOnce) {
    Absence absence;
    EventLog log;
    // The address check shows that listeners receive the record itself, not a copy.
    absence.OnChanged().AddListener([&](const Absence& record) { log.Add("record", &record == &absence); });
    absence.CheckTime.SetValue(100);
    // Writing the value already held raises nothing, so just one line is logged.
    absence.CheckTime.SetValue(100);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"record(True)"}));
}

TEST(ReactiveBase, DictionaryFieldReportsItsItemEventFirst) {
    Absence absence;
    auto speed = std::make_shared<ReactiveValue<double>>(1.0);
    // Added before the listeners are attached, so the add events stay out of the log.
    absence.Params.Add("speed", speed);
    EventLog log;
    absence.Params.OnItemChanged().AddListener(
        [&](const std::string& key, const auto&) { log.Add("Params.OnItemChanged", key); });
    absence.OnChanged().AddListener([&](const Absence&) { log.Add("record.OnChanged"); });
    // The value notifies the dictionary, which raises its item event first and then its general
    // change event, and that one reaches the record.
    speed->SetValue(2.0);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"Params.OnItemChanged(speed)", "record.OnChanged"}));
}

TEST(ReactiveBase, FieldFilledAfterTheWiringIsNotWatched) {
    Unit unit;
    int calls = 0;
    unit.OnChanged().AddListener([&](const Unit&) { ++calls; });
    unit.EnterTime->SetValue(5);
    EXPECT_EQ(calls, 0);
    // A record is its own value, so Value() refers to the same object.
    EXPECT_EQ(&unit.Value(), &unit);
}

TEST(ReactiveUtility, ListenAndStopListeningByTargetAndFunction) {
    Holder holder;
    // True subscribes the listener to every listed field, false unsubscribes it.
    ReactiveUtility::ListenAllReactiveFields(holder, holder.Reaction(), true);
    holder.Level.SetValue(2);
    holder.Names.Add(std::make_shared<ReactiveValue<std::string>>("a"));
    // One call comes from the level and one from the item added to the list.
    EXPECT_EQ(holder.dirty, 2);
    // A newly made reaction of the same holder and function removes the first one.
    ReactiveUtility::ListenAllReactiveFields(holder, holder.Reaction(), false);
    holder.Level.SetValue(3);
    EXPECT_EQ(holder.dirty, 2);

    // An empty field list is accepted and does nothing.
    Plain plain;
    ReactiveUtility::ListenAllReactiveFields(plain, Listener<>([] {}), true);
}

// any_cast throws if the stored type is not exactly the one asked for, so these methods also check
// that arguments arrive as int64_t, std::string and the shared_ptr itself.
struct UntypedWatcher {
    std::vector<std::string> seen;
    void One(const std::any& value) { seen.push_back(std::to_string(std::any_cast<int64_t>(value))); }
    void Two(const std::any& key, const std::any& value) {
        using Item = std::shared_ptr<ReactiveValue<double>>;
        seen.push_back(std::any_cast<std::string>(key) + "=" +
                       std::to_string(std::any_cast<Item>(value)->Value()));
    }
};

TEST(ReactiveUtility, UntypedListenersGetTheArgumentsAndGoByTargetAndFunction) {
    Absence absence;
    UntypedWatcher watcher;
    // Seen through the base class, the events no longer tell their argument types, which is why
    // the listeners take std::any.
    EventBase& changed = absence.CheckTime.OnChanged();
    EventBase& added = absence.Params.OnItemAdded();
    ReactiveUtility::AddListener(changed, Listener<const std::any&>::Of<&UntypedWatcher::One>(watcher));
    // Adding the same listener twice makes two subscriptions, so the value 7 is seen twice.
    ReactiveUtility::AddListener(changed, Listener<const std::any&>::Of<&UntypedWatcher::One>(watcher));
    ReactiveUtility::AddListener(
        added, Listener<const std::any&, const std::any&>::Of<&UntypedWatcher::Two>(watcher));
    absence.CheckTime.SetValue(7);
    absence.Params.Add("Hard", std::make_shared<ReactiveValue<double>>(2.0));
    EXPECT_EQ(watcher.seen, (std::vector<std::string>{"7", "7", "Hard=2.000000"}));

    // Every subscription of the listener goes.
    ReactiveUtility::RemoveListener(changed, Listener<const std::any&>::Of<&UntypedWatcher::One>(watcher));
    ReactiveUtility::RemoveListener(
        added, Listener<const std::any&, const std::any&>::Of<&UntypedWatcher::Two>(watcher));
    // Neither change reaches the watcher any more, so the count stays at three.
    absence.CheckTime.SetValue(8);
    absence.Params.Add("Soft", std::make_shared<ReactiveValue<double>>(1.0));
    EXPECT_EQ(watcher.seen.size(), 3u);

    // A two-argument listener of a one-argument event gets an empty second value.
    bool secondEmpty = false;
    ReactiveUtility::AddListener(
        changed, Listener<const std::any&, const std::any&>(
                     [&](const std::any&, const std::any& second) { secondEmpty = !second.has_value(); }));
    absence.CheckTime.SetValue(9);
    EXPECT_TRUE(secondEmpty);
}

TEST(ReactiveUtility, RecordOutlivedByItsSharedFieldIsNotCalled) {
    // Lives outside the block, so the field remains after the record is destroyed.
    std::shared_ptr<ReactiveValue<int64_t>> shared;
    int recordChanges = 0;
    int fieldChanges = 0;
    {
        Unit unit;
        shared = std::make_shared<ReactiveValue<int64_t>>();
        unit.EnterTime = shared;
        // The constructor ran its wiring while the field was null, so the record has to be wired
        // again to watch the shared value.
        ReactiveUtility::WrapAllReactiveFields(unit);
        unit.OnChanged().AddListener([&](const Unit&) { ++recordChanges; });
        shared->OnChanged().AddListener([&](int64_t) { ++fieldChanges; });
        shared->SetValue(1);
        EXPECT_EQ(recordChanges, 1) << "the field is wired to its record";
    }
    // The sanitizer build also catches a call into the destroyed record.
    shared->SetValue(2);
    // The test's own listener on the field still runs, so the record's destruction removed only
    // the record's subscription.
    EXPECT_EQ(fieldChanges, 2);
    EXPECT_EQ(recordChanges, 1);
}

// Checked when this file compiles.
TEST(ReactiveUtility, ValueTypeOfReactiveTypes) {
    using Names = ReactiveList<ReactiveValue<std::string>>;
    // A list's value type is its container type, a record's is the record itself, and a type that
    // is not reactive gives void.
    static_assert(std::is_same_v<ReactiveValueType<ReactiveValue<double>>, double>);
    static_assert(std::is_same_v<ReactiveValueType<Names>, Names::Data>);
    static_assert(std::is_same_v<ReactiveValueType<Absence>, Absence>);
    static_assert(std::is_same_v<ReactiveValueType<IReadWriteReactive<float>>, float>);
    static_assert(std::is_same_v<ReactiveValueType<std::string>, void>);
}
