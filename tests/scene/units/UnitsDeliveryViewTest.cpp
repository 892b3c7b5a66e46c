/*
 * Plays a guests' vehicle through its countdown, arrival, group and departure, with a second
 * vehicle that competes for the same gate. The fixture builds both before the scene starts and
 * registers them, so each test sets its ratio, group size and listeners and then either lets the
 * countdown expire or calls Arrive(). The vehicle's events are written to one list of strings,
 * whose order is the main thing checked. An arriving vehicle pauses the other one, and its
 * departure releases it, so the pause also serves as a sign of who is at the gate. One test gives
 * the vehicle an animator; in the others it arrives at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/world/DrawnWorld.h"
#include "scene/units/UnitBodiesFixture.h"
#include "scene/units/UnitsDeliveryView.h"
#include "scene/units/UnitsDeliveryViewBase.h"

namespace bw::test {
namespace {

// A vehicle of another kind at the same gate: it stays until told to leave.
class WaitingVehicle final : public UnitsDeliveryViewBase {
public:
    int arrivals = 0;

protected:
    // Counting is all it does: it brings no group and does not depart by itself, so the gate stays
    // taken until a test calls Departure().
    void OnArrived() override { ++arrivals; }
};

// The guests' vehicle of the town, stopping at the top left of the floor, where its passengers step out at
// (3, 0, 9); beside it a second vehicle that shares its gate. The countdowns are counted every frame.
class UnitsDeliveryViewTest : public UnitBodiesFixture {
protected:
    UnitsDeliveryViewTest() {
        timeInfo.SetTimerUpdateInterval(0);
        engine::SceneObject& object = world.CreateObject("Vehicle", &root);
        object.GetTransform().SetPosition({1, 0, 9});
        vehicle = &object.AddComponent<UnitsDeliveryView>();
        // The first wait is this ratio times the period. With the town's period of 60 seconds a
        // ratio of 1000 gives 60,000 seconds, while 0.01 gives 0.6. A test that wants another
        // ratio sets it before Start().
        vehicle->group = Group("Guests");
        // Its own countdown does not come within a test unless the test says so.
        vehicle->firstDeliveryDelayRatio = 1000;
        engine::SceneObject& door = world.CreateObject("Door", &object);
        // The tests look for the guests within 0.3 of this very point, not of the point added to
        // the vehicle's own (1, 0, 9), although the door is a child of the vehicle.
        door.GetTransform().SetPosition(Door);
        vehicle->spawnPlace = engine::Handle<engine::SceneObject>(door);
        other = &world.CreateObject("Hearse", &root).AddComponent<WaitingVehicle>();
    }

    // Both vehicles must exist by now, which the constructor sees to. Each is registered under its
    // own type and under the base they share; it is through the base that vehicles of different
    // kinds can be found together.
    void RegisterScene(engine::ContainerBuilder& builder) override {
        builder.RegisterInstance(*time);
        builder.RegisterInstance(*schedule);
        builder.RegisterInstance(*unitsTable);
        builder.RegisterInstance(town->SharedInfo());
        builder.RegisterComponent(*vehicle).As<UnitsDeliveryView, UnitsDeliveryViewBase>();
        builder.RegisterComponent(*other).As<WaitingVehicle, UnitsDeliveryViewBase>();
    }

    // Town's guests come in groups of min to max.
    void GroupSize(int min, int max) {
        locations->Read(
            {{"Location", "", "", "", "", "", "", "", "", ""},
             {"Id", "Initial", "Income", "Period", "Min", "Max", "Prices", "Reputation", "", "Listed"},
             {"Town", "100", "6", "60", std::to_string(min), std::to_string(max), "1", "0", "", "true"}});
        // A read makes new records: the town's, which the scene sees, takes the new one's values.
        town->Info() = *Record("Town");
        // A failure here returns from this helper and not from the calling test, which then goes
        // on with the old group size but is marked as failed.
        ASSERT_EQ(town->Info().GuestsGroupSize(), IntRange(min, max));
    }

    // Records the vehicle's events as text: "begin", "end", "spawn 2", "+Patient", "finish 2".
    void Listen() {
        // The subscriptions are kept in `listening`, as dropping one would end it. Call Listen()
        // once per test: a second call would write each event twice.
        listening.push_back(vehicle->OnArriveBegin.Subscribe([this] { heard.push_back("begin"); }));
        listening.push_back(vehicle->OnArriveEnd.Subscribe([this] { heard.push_back("end"); }));
        listening.push_back(vehicle->OnSpawnBegin.Subscribe(
            [this](int32_t n) { heard.push_back("spawn " + std::to_string(n)); }));
        // The unit's record is read inside the event, so the body must already have its unit when
        // OnSpawned is raised.
        listening.push_back(vehicle->OnSpawned.Subscribe(
            [this](UnitView& body) { heard.push_back("+" + body.Unit()->Record().Id()->Name()); }));
        listening.push_back(vehicle->OnSpawnFinished.Subscribe(
            [this](int32_t n) { heard.push_back("finish " + std::to_string(n)); }));
    }

    // Frames until the vehicle has finished a group.
    bool UntilFinished(int limit = 400) {
        // Looks at the last entry alone. A "finish" left from an earlier group would end the wait
        // at once, so the list has to be cleared before the next group is asked for.
        return FramesUntil([this] { return !heard.empty() && heard.back().starts_with("finish"); }, limit);
    }

    // Gathers the guests that are not persisted. The result is a list of its own, so a caller may
    // remove units while walking through it.
    std::vector<UnitController*> RuntimeOnly() const {
        std::vector<UnitController*> found;
        for (UnitController* unit : units->All())
            if (units->IsRuntimeOnly(*unit)) found.push_back(unit);
        return found;
    }

    static constexpr glm::vec3 Door{3, 0, 9};

    // The world owns both vehicles. Once a test has destroyed the vehicle's object it must not use
    // this pointer again.
    UnitsDeliveryView* vehicle = nullptr;
    WaitingVehicle* other = nullptr;
    std::vector<std::string> heard;
    // Declared after `heard`, so the subscriptions end before the list they write to is destroyed.
    std::vector<engine::Subscription> listening;
};

TEST_F(UnitsDeliveryViewTest, TheVehicleDrivesInAtTheCountdownAndItsGuestsStepOutAtTheDoor) {
    // The shipped vehicle's animator: its drive-in ends the arrival.
    engine::DrawnWorld drawn(world);
    engine::Subscription drawing = world.Services().Provide(drawn);
    engine::AssetDatabase content(BW_CONTENT_DIR, engine::TypeRegistry::Shared());
    world.CreateObject("Body", &vehicle->Object());
    // With an animator the end of the arrival waits for the drive-in, so "begin" and "end" lie
    // many frames apart here. The other tests leave it out and get both at once.
    auto& animator = vehicle->Object().AddComponent<engine::Animator>();
    animator.SetRuntimeController(
        content.Load<engine::AnimatorController>("Game/Scenes/Vehicles/VehicleAnimator"));
    vehicle->animator = engine::Handle<engine::Animator>(animator);
    vehicle->firstDeliveryDelayRatio = 0.01f;
    GroupSize(2, 2);
    Listen();
    Start();

    engine::TimeSpan wait;
    ASSERT_TRUE(time->TryGetTimer(UnitsDeliveryView::DefaultTimerId, wait));
    EXPECT_NEAR(wait.TotalSeconds(), 0.6, 0.05)
        << "a hundredth of a period of 60 game seconds at 60 a minute";
    // Kinds are counted here and not guests: one entry for the patients and one for the VIPs,
    // whatever the size of the group.
    EXPECT_EQ(vehicle->DeliveryUnits().size(), 2u) << "the guests and their subgroup's VIPs";
    ASSERT_TRUE(FramesUntil([&] { return !heard.empty(); }, 100));
    EXPECT_EQ(heard, std::vector<std::string>{"begin"});
    EXPECT_TRUE(animator.GetBool(UnitsDeliveryViewBase::IsRequestedHash())) << "driving in";
    EXPECT_TRUE(other->IsPaused().Value()) << "the other vehicle waits at the gate";
    // The timer is read a frame after the expiry, when it has been set anew. The ratio of 0.01
    // applied to the first wait; this one is the full 60 seconds.
    Frame();
    ASSERT_TRUE(time->TryGetTimer(UnitsDeliveryView::DefaultTimerId, wait));
    EXPECT_NEAR(wait.TotalSeconds(), 60, 0.1) << "the next period runs from the expiry";
    Frames(50);
    EXPECT_EQ(heard.size(), 1u) << "still on the road";

    // Leaves out the kinds that come by chance, so that both guests are surely patients. Setting
    // it while the vehicle is still on the road is early enough, as the group is chosen after the
    // arrival has ended.
    vehicle->SetSpawnProbableUnits(false);
    ASSERT_TRUE(UntilFinished());
    EXPECT_EQ(heard,
              (std::vector<std::string>{"begin", "end", "spawn 2", "+Patient", "+Patient", "finish 2"}));
    EXPECT_FALSE(animator.GetBool(UnitsDeliveryViewBase::IsRequestedHash())) << "driving out";
    EXPECT_FALSE(other->IsPaused().Value()) << "released";
    const std::vector<UnitController*> guests = RuntimeOnly();
    ASSERT_EQ(guests.size(), 2u) << "runtime-only until their graphs persist them";
    for (UnitController* guest : guests) {
        UnitView* body = nullptr;
        ASSERT_TRUE(unitsView->TryGet(*guest, body));
        EXPECT_TRUE(body->IsSpawned()) << "on the mesh";
        EXPECT_LT(glm::distance(PositionOf(*body), Door), 0.3f);
        EXPECT_FALSE(body->IsPersistent());
    }
    // The animator goes before the drawn world it plays in.
    world.Destroy(vehicle->Object());
    // Lets the destruction run its course while `drawn` is still alive; at the end of the test
    // that would be too late.
    Frame();
}

TEST_F(UnitsDeliveryViewTest, AGroupTakesTheFreePlacesAndTheKindsInTheirOrder) {
    // Patients come surely (up to 5), VIPs by chance (up to 2, in the guests' subgroup).
    struct Case {
        // Names the row in the trace of a failure, as all rows run in one test.
        const char* name;
        int size;
        int present;  // persisted patients before the arrival
        // The number announced by "spawn" is the group's size cut to the free places: a group of 3
        // with 9 of 10 places taken gives 1, and 4 of 4 gives 0.
        int capacity;
        bool probable;
        // When false, a kind that comes by chance is taken without a draw, which makes its row
        // predictable.
        bool useProbability;
        // The limit for patients, counting those already present: with 4 present and a limit of 5
        // a single patient can still come, however many the group asks for.
        int patientMax;
        std::vector<std::string> expected;
    };
    // The count in "finish" repeats the count in "spawn", even when fewer guests came. In the row
    // with room for one, six places are free, so 3 are announced, but the patients' limit lets one
    // step out and the end is still "finish 3". In the row by chance a single VIP comes first and
    // two patients fill up the 3. A group that finds no place or no kind still begins and
    // finishes, which is what frees the gate.
    const std::vector<Case> cases = {
        {"one free place of ten", 3, 9, 10, false, true, 20, {"spawn 1", "+Patient", "finish 1"}},
        {"no free place", 2, 4, 4, true, true, 5, {"spawn 0", "finish 0"}},
        {"a sure kind with room for three",
         3,
         0,
         10,
         false,
         true,
         5,
         {"spawn 3", "+Patient", "+Patient", "+Patient", "finish 3"}},
        {"a sure kind with room for one", 3, 4, 10, false, true, 5, {"spawn 3", "+Patient", "finish 3"}},
        {"every kind by chance first, without a draw",
         3,
         0,
         10,
         true,
         false,
         5,
         {"spawn 3", "+Vip", "+Patient", "+Patient", "finish 3"}},
        {"no sure kind with room", 2, 0, 10, false, true, 0, {"spawn 2", "finish 2"}},
    };
    GroupSize(1, 1);
    Start();
    Listen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one scene, so the guests of the row before are removed first, and the
        // frame after it lets their bodies go. Left in place they would count against the capacity
        // and the limit for patients.
        for (UnitController* unit : units->All()) units->Remove(*unit);
        Frame();
        GroupSize(c.size, c.size);
        RecordOf(*unitsTable, town->Id(), "Patient")->SetAmountMax(c.patientMax);
        for (int i = 0; i < c.present; ++i) ASSERT_NE(units->Add(Unit("Patient"), true), nullptr);
        IParam* capacity = nullptr;
        ASSERT_TRUE(units->TryGetCapacity(Group("Guests"), capacity, false));
        // Set after the patients are added, so a row may start with every place taken.
        capacity->SetValue(c.capacity);
        ASSERT_EQ(units->GetCapacity(Group("Guests")), c.capacity);
        vehicle->SetSpawnProbableUnits(c.probable);
        vehicle->SetUseProbability(c.useProbability);
        // Clears the "finish" of the row before, on which UntilFinished() would otherwise return
        // without waiting.
        heard.clear();
        // Arrives by a direct call; the countdown, with its ratio of 1000, stays out of the way.
        vehicle->Arrive();
        ASSERT_TRUE(UntilFinished());
        // Guards the two entries read below and the range that starts at the third.
        ASSERT_GE(heard.size(), 2u);
        EXPECT_EQ(heard[0], "begin");
        EXPECT_EQ(heard[1], "end") << "without a drive-in to play the vehicle is there at once";
        EXPECT_EQ(std::vector<std::string>(heard.begin() + 2, heard.end()), c.expected);
        EXPECT_FALSE(other->IsPaused().Value()) << "released after every group";
    }
}

TEST_F(UnitsDeliveryViewTest, AForcedScheduleShortensTheWaitAndAnUnforcedOneNeverDoes) {
    vehicle->firstDeliveryDelayRatio = 1;
    Start();
    // Reads the timer afresh for each check. No frame runs between the calls, so the wait changes
    // through Schedule() and not through time passing.
    const auto remaining = [&] {
        engine::TimeSpan wait;
        EXPECT_TRUE(time->TryGetTimer(UnitsDeliveryView::DefaultTimerId, wait));
        return wait.TotalSeconds();
    };
    // The first wait is one period, 60 seconds. An unforced call may lengthen it to 100, but the
    // next one asks for less and is ignored; the forced calls then bring it down to 30 and to
    // nearly nothing.
    vehicle->Schedule(engine::TimeSpan::FromSeconds(100), false);
    EXPECT_NEAR(remaining(), 100, 0.05) << "a longer wait replaces a shorter one";
    vehicle->Schedule(1, false);
    EXPECT_NEAR(remaining(), 100, 0.05) << "unforced: the running longer wait stays";
    vehicle->Schedule(engine::TimeSpan::FromSeconds(30), true);
    EXPECT_NEAR(remaining(), 30, 0.05) << "forced: a shorter wait replaces it";
    vehicle->Schedule(0.000244140625f, true);
    EXPECT_LT(remaining(), 0.05) << "the tutorial's next group almost at once";
    // Nothing listens to the vehicle in this test, so its arrival is read from the pause it puts
    // on the other one.
    ASSERT_TRUE(FramesUntil([&] { return other->IsPaused().Value(); }, 20)) << "the vehicle arrives";
}

TEST_F(UnitsDeliveryViewTest, OneVehicleAtATimeStandsAtTheGate) {
    GroupSize(1, 1);
    Start();
    // Comes before the listening starts, so this first arrival is not in the list.
    other->Arrive();
    EXPECT_EQ(other->arrivals, 1) << "without a drive-in to play it is there at once";
    Listen();
    auto otherComes = other->OnArriveBegin.Subscribe([this] { heard.push_back("other"); });
    // The gate is taken, so both calls wait and nothing is announced yet. The call on the other
    // vehicle finds it at the gate already: its event is raised, but OnArrived() does not run
    // again.
    vehicle->Arrive();
    vehicle->Arrive();
    other->Arrive();
    Frames(5);
    EXPECT_EQ(heard, std::vector<std::string>{"other"}) << "asked again at the gate: it says so, and no more";
    EXPECT_EQ(other->arrivals, 1) << "no second group of a vehicle at the gate";
    // Gives up the gate, and the waiting vehicle then comes without being asked again.
    other->Departure();
    ASSERT_TRUE(UntilFinished());
    // Leaves time for a second group to show itself, in case the two requests were served one
    // after the other.
    Frames(20);
    const auto count = [&](const std::string& prefix) {
        return std::ranges::count_if(heard, [&](const std::string& h) { return h.starts_with(prefix); });
    };
    EXPECT_EQ(count("begin"), 2) << "asked twice while it waited: both arrivals are announced";
    EXPECT_EQ(count("end"), 1) << "but it drives in once";
    EXPECT_EQ(count("spawn"), 1) << "and brings one group";
    EXPECT_EQ(RuntimeOnly().size(), 1u);
    EXPECT_EQ(other->arrivals, 1) << "the other one was not asked again";
    EXPECT_FALSE(other->IsPaused().Value()) << "released once the guests' vehicle has left";
    // A vehicle waiting for the gate comes once the one before has left.
    for (UnitController* guest : RuntimeOnly()) units->Remove(*guest);
    Frame();
    // Clears the old "finish", so that the count below stands for the second round alone.
    heard.clear();
    vehicle->Arrive();
    // The same contest the other way round: now the guests' vehicle has the gate, and the other
    // one's arrival is held back until the group is finished and gone.
    other->Arrive();
    EXPECT_EQ(other->arrivals, 1);
    ASSERT_TRUE(FramesUntil([&] { return other->arrivals == 2; }, 400));
    EXPECT_EQ(count("finish"), 1);
    EXPECT_EQ(heard.back(), "other") << "after the guests' vehicle";
    EXPECT_TRUE(vehicle->IsPaused().Value());
    other->Departure();
    EXPECT_FALSE(vehicle->IsPaused().Value());
}

TEST_F(UnitsDeliveryViewTest, AVehicleTakenAwayMidGroupEndsItAndFreesTheGate) {
    GroupSize(3, 3);
    Start();
    Listen();
    // Stretches the group out in time, so there is a moment when one guest is out and two are
    // still to come. It has to be set before the arrival.
    vehicle->spawnDuration = 1;
    vehicle->Arrive();
    // Four entries are "begin", "end", "spawn 3" and the first guest.
    ASSERT_TRUE(FramesUntil([&] { return heard.size() >= 4; }, 200)) << "the first guest is out";
    EXPECT_TRUE(other->IsPaused().Value());
    // The vehicle goes without a departure, so its removal has to end the group and release the
    // other vehicle; otherwise that one would stay paused for good.
    world.Destroy(vehicle->Object());
    Frame();
    EXPECT_EQ(heard.back(), "finish 3") << "the asked count, not the delivered";
    EXPECT_FALSE(other->IsPaused().Value());
    other->Arrive();
    EXPECT_EQ(other->arrivals, 1);
    // Gives the two remaining guests frames in which they could still appear; the count has to
    // stay at one.
    Frames(60);
    EXPECT_EQ(RuntimeOnly().size(), 1u) << "nobody steps out of a vehicle that is gone";
}

}  // namespace
}  // namespace bw::test
