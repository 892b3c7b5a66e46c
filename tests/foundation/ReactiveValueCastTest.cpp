/*
 * Checks the views that Cast builds over a reactive value to show it as another type. A change of
 * the source is converted into the view, and a change of the view is converted back into the
 * source. The exchange ends because a write equal to the current value raises nothing. Casting to
 * the same type returns the source itself, and an unsupported pair yields a value with no
 * connection.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "EventLog.h"
#include "engine/log/ScopedCapture.h"
#include "foundation/ReactiveValue.h"
#include "foundation/ReactiveValueCastExtensions.h"

using namespace bw;
using bw::test::EventLog;
using Casts = ReactiveValueCastExtensions;

TEST(ReactiveValueCast, IntegerViewOfADoubleFollowsAndWritesBack) {
    auto source = std::make_shared<ReactiveValue<double>>(4.999);
    auto level = Casts::Cast<int32_t>(source);
    EXPECT_EQ(level->Value(), 4);
    EventLog log;
    level->OnChanged().AddListener([&](int32_t v) { log.Add("level", v); });
    source->SetValue(5.0);
    // The view writes -1.0 to the source, which converts back to -1, equal to the view, so the log
    // gets one line and not two.
    level->SetValue(-1);
    EXPECT_EQ(source->Value(), -1.0);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"level(5)", "level(-1)"}));
}

TEST(ReactiveValueCast, SourceChangeIsWrittenBackInConvertedFormOnlyWhenTheViewChanges) {
    struct Case {
        const char* name;
        double written;
        double sourceAfter;
        int32_t viewAfter;
    };
    for (const Case& c : std::vector<Case>{{"view changes", 3.5, 3.0, 3}, {"view stays", 2.7, 2.7, 2}}) {
        SCOPED_TRACE(c.name);
        auto source = std::make_shared<ReactiveValue<double>>(2.0);
        auto view = Casts::Cast<int32_t>(source);
        std::vector<double> heard;
        // Added after the view was built, so the view's listener runs first. Its write-back of 3.0
        // happens inside the raise for 3.5, which is why 3.5 is the last value heard.
        source->OnChanged().AddListener([&](double v) { heard.push_back(v); });
        source->SetValue(c.written);
        EXPECT_EQ(source->Value(), c.sourceAfter);
        EXPECT_EQ(view->Value(), c.viewAfter);
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.back(), c.written);  // the source's later listeners still hear the first write
    }
}

TEST(ReactiveValueCast, FloatViewOfADouble) {
    auto atStart = std::make_shared<ReactiveValue<double>>(0.1);
    auto view = Casts::Cast<float>(atStart);
    EXPECT_EQ(view->Value(), 0.1f);
    EXPECT_EQ(atStart->Value(), 0.1);  // building the view writes nothing back

    // Source and view both start at 0 here, so writing 0.1 changes the view and the rounded float
    // replaces the more exact double.
    auto source = std::make_shared<ReactiveValue<double>>();
    auto follower = Casts::Cast<float>(source);
    source->SetValue(0.1);
    EXPECT_EQ(source->Value(), static_cast<double>(0.1f));
}

TEST(ReactiveValueCast, SameTypeGivesTheSourceAndUnsupportedPairsAreUnconnected) {
    auto source = std::make_shared<ReactiveValue<double>>(1.0);
    // Compares pointers: the result is the same object, not a copy.
    EXPECT_EQ(Casts::Cast<double>(source), source);

    engine::ScopedCapture capture;
    auto flag = std::make_shared<ReactiveValue<bool>>(true);
    // Logged once, at the cast. The result keeps the default 0, and later changes of the flag
    // neither reach it nor log again.
    auto asInt = Casts::Cast<int32_t>(flag);
    EXPECT_EQ(asInt->Value(), 0);
    flag->SetValue(false);
    flag->SetValue(true);
    EXPECT_EQ(asInt->Value(), 0);
    const auto entries = capture->Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].message, "Casting from 'bool' to int is not supported yet.");
}

TEST(ReactiveValueCast, DestroyedViewLeavesItsSource) {
    auto source = std::make_shared<ReactiveValue<int32_t>>(1);
    auto view = Casts::Cast<double>(source);
    // The view listens to its source, so that link has to end with the view.
    view.reset();
    source->SetValue(2);  // the sanitizer build catches a call into the destroyed view
    EXPECT_EQ(source->Value(), 2);
}

TEST(ReactiveValueCast, Conversions) {
    // The fraction is cut off towards zero, so -2.9 gives -2 and not -3.
    EXPECT_EQ(Casts::DoubleToInt(2.9), 2);
    EXPECT_EQ(Casts::DoubleToInt(-2.9), -2);
    // Not zero, but small enough to count as false, so the test is not an exact comparison with 0.
    // In the next two lines a negative sign does not prevent true.
    EXPECT_FALSE(Casts::DoubleToBool(0.000244140625));
    EXPECT_TRUE(Casts::FloatToBool(-0.0003f));
    EXPECT_TRUE(Casts::IntToBool(-4));
    EXPECT_EQ(Casts::BoolToInt(true), 1);
    EXPECT_EQ(Casts::BoolToDouble(false), 0.0);
}
