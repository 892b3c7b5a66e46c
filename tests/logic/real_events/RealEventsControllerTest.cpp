/*
 * Drives a RealEventsController with a clock synchronized from local test services and checks
 * which events are active, which start and finish notices are raised and who owns the event
 * location. Start stores the first launch time, waits for the time controller to synchronize and
 * then resolves the event controller from a fresh container, so the tests choose a place in the
 * event's window by how long ago the launch was. They then run frames and compare the texts
 * gathered in `raised`, or read the dates from the schedule itself.
 */
#include "logic/real_events/RealEventsController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/real_events/RealEventTypes.h"
#include "engine/log/ScopedCapture.h"
#include "logic/locations/LocationsRunFixture.h"
#include "logic/real_events/RealEventLocationController.h"
#include "logic/schedule/RelativeScheduleController.h"
#include "support/TestServices.h"

namespace bw {
namespace {

using engine::DateTime;
using engine::TimeSpan;

constexpr double Day = 86400;

// The fixture's events: HillFair opens 3 days after the first launch for 3 days, with the hill as its event
// location (a second record of the id is left out); Empty has neither schedule nor mechanic. The clock is
// synchronized at 1970-01-02 UTC on the local time server.
class RealEventsControllerTest : public test::LocationsRunFixture {
protected:
    RealEventsControllerTest() {
        RealEventTypes::Register(engine::TypeRegistry::Shared());
        RelativeScheduleController::Register();
        RealEventLocationController::Register();
        events = assets.Load<RealEventsInfo>("Game/Data/RealEvents/RealEventsInfo");
        syncedInfo.UseServices(services.Url(""));
        // The body is a count of seconds since 1970, so 86400 is the same midnight that
        // FirstSync() returns; the two have to change together.
        services.SwitchReply("/timestamp.php", {{"status", "200"}, {"body", "86400"}});
    }
    ~RealEventsControllerTest() override {
        // The container was given *synced, so it is dropped before the time controller; the
        // closing frame then runs with both gone.
        controllers.reset();
        synced.reset();
        frames.Frame(0);
    }

    // The controller of a run whose player first launched the game `ago` seconds before the clock's time.
    RealEventsController& Start(double ago, bool enabled = true) {
        remote.FetchData("real_events",
                         enabled ? R"({"GeneralEventsParameters": {"IsEnabledAllEvents": true}})"
                                 : R"({"generalEventsParameters": {"isEnabledAllEvents": false}})");
        // Counting back from FirstSync() makes `ago` the event's age at synchronization: with 3 *
        // Day the delay of three days ends exactly at the clock's time.
        syncedSlot.FirstSessionStartTime.SetValue(FirstSync().AddSeconds(-ago));
        synced = std::make_unique<TimeController>(syncedInfo, syncedSlot, http, frames.loop);
        // The reply is awaited by running frames. The limit is in real time, so a reply that stays
        // away ends in a failed expectation after 20 seconds instead of a hang.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!synced->IsSynchronized() && std::chrono::steady_clock::now() < deadline) {
            frames.Frame(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(synced->IsSynchronized());
        controllers = scope->CreateChild("controllers", [this](engine::ContainerBuilder& b) {
            b.RegisterInstance(*synced);
            b.RegisterInstance(*events);
            b.RegisterInstance(remote);
            b.RegisterInstance(locationsController);
            CoupleFactory<IRealEventScheduleInfo, IScheduleController>::RegisterCoupleFactory(b);
            CoupleFactory<IRealEventMechanicInfo, IMechanicController>::RegisterCoupleFactory(b);
            b.Register<RealEventsController>();
        });
        RealEventsController& controller = controllers->Resolve<RealEventsController>();
        // Subscribed once the controller is made, so a notice raised during its construction would
        // not be recorded in `raised`.
        subscriptions.push_back(controller.OnEventStart().Subscribe(
            [this](const RealEventId* id) { raised.push_back("start " + id->Name()); }));
        subscriptions.push_back(controller.OnEventFinish().Subscribe(
            [this](const RealEventId* id) { raised.push_back("finish " + id->Name()); }));
        return controller;
    }
    static DateTime FirstSync() { return DateTime(1970, 1, 2, 0, 0, 0, engine::DateTimeKind::Utc); }
    static const RealEventId* Fair() {
        const RealEventId* id = nullptr;
        EXPECT_TRUE(RealEventIds::TryGet("HillFair", id));
        return id;
    }
    bool HillOwned() const { return locationsSlot.IsOwnedLocation(Location("Hill")); }

    // Declared ahead of the other members here, so the capture already runs when the constructor
    // body loads the events and the messages about left-out records can be checked.
    engine::ScopedCapture log;
    test::TestServices services;
    TimeInfo syncedInfo;
    TimeSlot syncedSlot;
    std::unique_ptr<TimeController> synced;
    std::shared_ptr<RealEventsInfo> events;
    RemoteEventInfo remote{"real_events"};
    std::unique_ptr<engine::Container> controllers;
    std::vector<std::string> raised;
    std::vector<engine::Subscription> subscriptions;
};

// The window is closed at both ends. The event location is the player's only while the event is on: an
// event not on at the start gives it up (it could only be left from elsewhere), one that is on keeps it.
TEST_F(RealEventsControllerTest, TheWindowHoldsFromTheDelayToItsEndBothIncluded) {
    struct Case {
        double ago;
        bool on;
        bool hillOwnedAfter;
    };
    // With a delay and a length of 3 days each, the window runs from 3 * Day to 6 * Day after the
    // launch; one second past the latter is already outside.
    const std::vector<Case> cases = {
        {1 * Day, false, false}, {3 * Day, true, true}, {6 * Day, true, true}, {6 * Day + 1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ago);
        // Start replaces the time controller, which the previous round's container was given, so
        // that container goes first. The hill is owned anew because a round with the event off
        // takes it away.
        controllers.reset();
        locationsController.Own(Location("Hill"));
        RealEventsController& controller = Start(c.ago);
        ASSERT_EQ(controller.AllEvents().size(), 1u) << "the record without schedule is left out";
        EXPECT_EQ(controller.ActiveEvents().contains(Fair()), c.on);
        EXPECT_EQ(HillOwned(), c.hillOwnedAfter);
    }
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "has no schedule or no mechanic"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "is duplicate"));
}

TEST_F(RealEventsControllerTest, AnEventOwnsItsLocationOnTravelAndGivesItUpWhenItEnds) {
    RealEventsController& controller = Start(6 * Day - 2);
    ASSERT_TRUE(controller.ActiveEvents().contains(Fair()));
    IMechanicController& mechanic = *controller.AllEvents().at(Fair()).mechanic;
    EXPECT_FALSE(mechanic.IsEnabled());

    // The travel button of the event's screen.
    mechanic.Enabled();
    // An event that is on at the start leaves its mechanic disabled; these two calls are what take
    // the hill and move the player there.
    mechanic.Activated();
    EXPECT_TRUE(HillOwned());
    EXPECT_TRUE(mechanic.IsActivated());
    EXPECT_EQ(locationsController.CurrentLocation().Value()->Id(), Location("Hill"));

    // Two seconds of the window are left: the first second passes without a notice, and three more
    // carry the clock beyond the end.
    frames.RunFor(1);
    EXPECT_TRUE(raised.empty());
    frames.RunFor(3);
    EXPECT_EQ(raised, (std::vector<std::string>{"finish HillFair"}));
    EXPECT_FALSE(HillOwned());
    EXPECT_TRUE(controller.ActiveEvents().empty());

    frames.RunFor(3);
    EXPECT_EQ(raised.size(), 1u) << "an ended event never comes back";
    // The cast is unchecked and relies on HillFair having a relative schedule.
    auto& schedule = static_cast<RelativeScheduleController&>(*controller.AllEvents().at(Fair()).schedule);
    EXPECT_EQ(schedule.CurrentState(), RelativeScheduleController::State::Ended);
}

TEST_F(RealEventsControllerTest, AnEventStartsAtTheFirstCheckAfterItsDelay) {
    RealEventsController& controller = Start(3 * Day - 2);
    EXPECT_TRUE(controller.ActiveEvents().empty());
    const IScheduleController& schedule = *controller.AllEvents().at(Fair()).schedule;
    // The launch was 3 days less 2 seconds ago, so the start lies 2 seconds ahead and the end 3
    // days after that.
    EXPECT_EQ(schedule.StartDate(), FirstSync().AddSeconds(2));
    EXPECT_EQ(schedule.EndDate(), FirstSync().AddSeconds(2 + 3 * Day));
    frames.RunFor(3);
    EXPECT_EQ(raised, (std::vector<std::string>{"start HillFair"}));
    EXPECT_TRUE(controller.ActiveEvents().contains(Fair()));

    // A first launch kept in the device's time is read in UTC and left as it is.
    const DateTime local = DateTime::SpecifyKind(FirstSync(), engine::DateTimeKind::Local);
    syncedSlot.FirstSessionStartTime.SetValue(local);
    // The schedule was built before the slot changed, yet its start follows the new value, so the
    // date is not fixed at construction.
    EXPECT_EQ(schedule.StartDate(), local.ToUniversalTime().AddSeconds(3 * Day));
    EXPECT_EQ(syncedSlot.FirstSessionStartTime.Value().Kind(), engine::DateTimeKind::Local);
}

TEST_F(RealEventsControllerTest, WithTheSwitchOffNoEventIsBuiltOrRaised) {
    locationsController.Own(Location("Hill"));
    // Seven days is past the window, where an event that is built would give the hill up, as the
    // window test shows. The hill staying owned therefore tells that no mechanic acted.
    RealEventsController& controller = Start(7 * Day, false);
    frames.RunFor(2);
    EXPECT_TRUE(controller.AllEvents().empty());
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(HillOwned());
}

}  // namespace
}  // namespace bw
