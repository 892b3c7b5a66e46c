/*
 * Checks when a reactive value raises its events, what they carry and which writes count as equal.
 * Record logs each event together with what the value reads at that moment, which shows OnChange
 * coming before the store and OnChanged after it. The remaining tests cover the preprocessor,
 * which alters what is stored but not what the events carry, and the silent untyped write, the
 * comparison of pointers by their objects and the text form.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EventLog.h"
#include "foundation/ReactiveValue.h"

using namespace bw;
using bw::test::EventLog;

namespace {

// Logs two lines per event: its arguments, then the value as it reads during the call. The value
// and the log are held by reference and must exist for as long as the value can raise.
template <class T>
void Record(ReactiveValue<T>& value, EventLog& log) {
    value.OnChange().AddListener([&log, &value](const T& old, const T& written) {
        log.Add("OnChange", old, written);
        log.Add("reads", value.Value());
    });
    value.OnChanged().AddListener([&log, &value](const T& written) {
        log.Add("OnChanged", written);
        log.Add("reads", value.Value());
    });
}

}  // namespace

TEST(ReactiveValue, ChangeRaisesBeforeAndAfterTheStore) {
    EventLog log;
    ReactiveValue<int> value(3);
    Record(value, log);
    value.SetValue(4);
    // Equal to the stored 4, so it adds no lines to the log.
    value.SetValue(4);
    EXPECT_EQ(log.Take(),
              (std::vector<std::string>{"OnChange(3, 4)", "reads(3)", "OnChanged(4)", "reads(4)"}));
}

TEST(ReactiveValue, EqualWritesRaiseNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double stored;
        double written;
        bool raises;
    };
    // The operator == of C++ calls NaN unequal to itself, which would raise on every repeated NaN,
    // while a comparison of bits would tell -0 from 0. The value needs a rule between the two: NaN
    // equals NaN, and both zeros are equal.
    for (const Case& c : std::vector<Case>{{"NaN over NaN", nan, nan, false},
                                           {"-0 over 0", 0.0, -0.0, false},
                                           {"equal", 2.5, 2.5, false},
                                           {"NaN over a number", 1.0, nan, true},
                                           {"a number over NaN", nan, 1.0, true}}) {
        SCOPED_TRACE(c.name);
        ReactiveValue<double> value(c.stored);
        int calls = 0;
        value.OnChanged().AddListener([&](double) { ++calls; });
        value.SetValue(c.written);
        EXPECT_EQ(calls, c.raises ? 1 : 0);
    }
}

// A listener that needs the stored value has to read it, since both events pass on the raw written
// one.
TEST(ReactiveValue, PreprocessorStoresTheResultButEventsCarryTheWrittenValue) {
    EventLog log;
    int preprocessed = 0;
    ReactiveValue<float> progress([&](float v) {
        ++preprocessed;
        return std::clamp(v, 0.0f, 1.0f);
    });
    // Written before Record, so it leaves no lines in the log but counts as the first call of the
    // preprocessor.
    progress.SetValue(0.5f);
    Record(progress, log);
    progress.SetValue(1.5f);
    progress.SetValue(1.5f);  // compared with the stored 1, so it changes again
    EXPECT_EQ(log.Take(),
              (std::vector<std::string>{"OnChange(0.5, 1.5)", "reads(0.5)", "OnChanged(1.5)", "reads(1)",
                                        "OnChange(1, 1.5)", "reads(1)", "OnChanged(1.5)", "reads(1)"}));
    EXPECT_EQ(progress.Value(), 1.0f);
    progress.SetValue(1.0f);  // equal: the preprocessor is not called
    // Called for 0.5 and for both writes of 1.5. Neither the construction nor the equal write of 1
    // calls it.
    EXPECT_EQ(preprocessed, 3);
}

TEST(ReactiveValue, PreprocessorThatRefusesAfterDisposal) {
    EventLog log;
    bool disposed = false;
    // Reads the flag by reference at each write, so setting it later makes the preprocessor turn
    // true into false. The events still announce True, though the stored value never leaves false.
    ReactiveValue<bool> active([&](bool v) { return v && !disposed; });
    Record(active, log);
    disposed = true;
    active.SetValue(true);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"OnChange(False, True)", "reads(False)",
                                                    "OnChanged(True)", "reads(False)"}));
    EXPECT_FALSE(active.Value());
}

TEST(ReactiveValue, UntypedWriteStoresSilently) {
    EventLog log;
    ReactiveValue<int> value;
    Record(value, log);
    value.SetUntypedValue(std::any(8));
    // Raises nothing because the untyped write had already stored 8, so listeners never learn of
    // that change.
    value.SetValue(8);  // equal to the silently stored value
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(std::any_cast<int>(value.UntypedValue()), 8);
    // The any has to hold the value's own type: text is not parsed, and an empty any throws as
    // well.
    EXPECT_THROW(value.SetUntypedValue(std::any(std::string("8"))), std::bad_any_cast);
    EXPECT_THROW(value.SetUntypedValue(std::any()), std::bad_any_cast);

    ReactiveValue<std::optional<bool>> follows(true);
    // For an optional, an empty any is a valid write and means no value. A plain bool is accepted
    // too, without being wrapped in an optional.
    follows.SetUntypedValue(std::any());
    EXPECT_FALSE(follows.Value().has_value());
    follows.SetUntypedValue(std::any(false));
    EXPECT_EQ(follows.Value(), std::optional<bool>(false));
}

// Two pointers count as equal when both are null or when the objects they point to are equal.
TEST(ReactiveValue, ReferenceValuesCompareByTheirObjects) {
    struct Named {
        std::string name;
        // Compares the names, so the second object named "a" equals the first one although its
        // address differs.
        bool operator==(const Named&) const = default;
    };
    auto a = std::make_shared<Named>(Named{"a"});
    ReactiveValue<std::shared_ptr<Named>> value;
    int calls = 0;
    value.OnChanged().AddListener([&](const std::shared_ptr<Named>&) { ++calls; });
    value.SetValue(nullptr);                              // absent over absent
    value.SetValue(a);                                    // present over absent
    value.SetValue(a);                                    // the same object
    value.SetValue(std::make_shared<Named>(Named{"a"}));  // an equal object
    value.SetValue(nullptr);                              // absent over present
    // Raised for the first a over null and for null over a. The other three writes found an equal
    // value.
    EXPECT_EQ(calls, 2);

    ReactiveValue<std::string> text("id");
    text.OnChanged().AddListener([&](const std::string&) { ++calls; });
    text.SetValue(std::string("i") + "d");
    // The text is put together anew but has equal contents, so the shared counter stays at 2.
    EXPECT_EQ(calls, 2);
}

// Null pointers and empty optionals print as null, and a filled optional prints like its content.
// A double prints in short form, 0.1, and not with all the digits of its binary value.
TEST(ReactiveValue, TextForm) {
    EXPECT_EQ(ReactiveValue<std::shared_ptr<int>>().ToString(), "null");
    EXPECT_EQ(ReactiveValue<std::optional<bool>>().ToString(), "null");
    EXPECT_EQ(ReactiveValue<std::optional<bool>>(true).ToString(), "True");
    EXPECT_EQ(ReactiveValue<double>(0.1).ToString(), "0.1");
    EXPECT_EQ(ReactiveValue<int>(-3).ToString(), "-3");
}

TEST(ReactiveValue, InitialValueRaisesNothingAndIsReadAsItsValue) {
    ReactiveValue<int> value(5);
    int calls = 0;
    value.OnChanged().AddListener([&](int) { ++calls; });
    const int read = value;
    EXPECT_EQ(read, 5);
    EXPECT_EQ(calls, 0);
    IReactive<>& untyped = value;
    // The untyped interface hands out the very same event object, so listeners added through
    // either one belong to one event.
    EXPECT_EQ(&untyped.OnChanged(), static_cast<EventBase*>(&value.OnChanged()));
}
