/*
 * Checks that the log helpers a class inherits from Controller write at their own levels, begin
 * with the class name without its namespace, and point at the info record. The log capture comes
 * from SingletonFixture.
 */
#include "framework/managers/Controller.h"

#include <gtest/gtest.h>

#include "engine/log/ScopedCapture.h"
#include "foundation/SingletonFixture.h"
#include "framework/TestIds.h"

namespace bw {
namespace game {

struct TimeSlot {
    int Sessions = 0;
};

class TimeController : public Controller<test::TestIds, TimeSlot> {
public:
    using Controller::Controller;
    void Report() {
        Log("started");
        Warn("late");
        Error("broken");
    }
};

}  // namespace game

namespace {

using engine::LogLevel;

class ControllerTest : public test::SingletonFixture {
protected:
    ControllerTest() { test::RegisterTestIds(); }
};

TEST_F(ControllerTest, LinesBeginWithTheSimpleClassNameAndPointAtTheInfo) {
    // The controller refers to this slot, so the slot is declared first and outlives it.
    game::TimeSlot slot;
    game::TimeController controller(*test::TestIds::Instance(), slot);
    controller.Report();
    const auto entries = log->Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].level, LogLevel::Information);
    EXPECT_EQ(entries[0].message, "TimeController: started");
    EXPECT_EQ(entries[1].level, LogLevel::Warning);
    EXPECT_EQ(entries[1].message, "TimeController: late");
    EXPECT_EQ(entries[2].level, LogLevel::Error);
    EXPECT_EQ(entries[2].message, "TimeController: broken");
    EXPECT_EQ(entries[2].context, "Test/Ids/TestIds");
    // Addresses are compared, not values: the controller must hand back the very objects it was
    // given, not copies.
    EXPECT_EQ(&controller.Info(), test::TestIds::Instance());
    EXPECT_EQ(&controller.Slot(), &slot);
}

}  // namespace
}  // namespace bw
