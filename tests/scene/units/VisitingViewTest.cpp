#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/schedule/JobIds.h"
#include "data/supplies/VisitingInfo.h"
#include "logic/supplies/VisitingController.h"
#include "scene/units/UnitBodiesFixture.h"
#include "scene/units/VisitingView.h"

namespace bw::test {
namespace {

// A vehicle of another kind at the same gate: it stays until told to leave.
class WaitingVehicle final : public UnitsDeliveryViewBase {
public:
    int arrivals = 0;

protected:
    void OnArrived() override { ++arrivals; }
};

// The town's visitors' bus, stopping at the top left of the floor with its door at (3, 0, 9). The visitors
// are chefs here, visiting the rooms during the town's breakfast, which runs from a minute into its day
// (fifty frames) for two minutes (a hundred frames more).
class VisitingViewTest : public UnitBodiesFixture {
protected:
    VisitingViewTest() {
        engine::SceneObject& object = world.CreateObject("Bus", &root);
        object.GetTransform().SetPosition({1, 0, 9});
        bus = &object.AddComponent<VisitingView>();
        bus->visitorsCount = 3;
        engine::SceneObject& door = world.CreateObject("Door", &object);
        door.GetTransform().SetPosition(Door);
        bus->spawnPlace = engine::Handle<engine::SceneObject>(door);
        other = &world.CreateObject("Hearse", &root).AddComponent<WaitingVehicle>();
        arrivals = bus->OnArriveBegin.Subscribe([this] { ++arrived; });
        Breakfast("10:01", "10:03");
    }

    void Breakfast(const char* begin, const char* end) {
        schedule->Read({{"Location", "Job", "TimeBegin", "TimeEnd"}, {"Town", "Breakfast", begin, end}});
        units.reset();
        clock = std::make_unique<ScheduleController>(*schedule, town->Slot().TimeSlot(), town->Id(), timeInfo,
                                                     town->RootModule(), messages, 0.02f);
        units = std::make_unique<UnitsController>(
            *unitsTable, unitsSlot, UnitsLocation{town->Id(), town->Slot(), town->ModuleTree(), *town},
            town->RootModule(), *clock, needs, messages);
        visiting = std::make_unique<VisitingController>(
            info, UnitsLocation{town->Id(), town->Slot(), town->ModuleTree(), *town}, *clock, *units);
    }

    void RegisterScene(engine::ContainerBuilder& builder) override {
        builder.RegisterInstance(*visiting);
        builder.RegisterComponent(*bus).As<VisitingView, UnitsDeliveryViewBase>();
        builder.RegisterComponent(*other).As<WaitingVehicle, UnitsDeliveryViewBase>();
    }

    std::vector<UnitView*> Visitors() const {
        std::vector<UnitView*> found;
        for (UnitView* body : unitsView->UnitViews())
            if (body->Unit() && body->Unit()->Record().Id() == Unit("Chef")) found.push_back(body);
        return found;
    }

    static const JobId* Job(const char* name) {
        const JobId* id = nullptr;
        EXPECT_TRUE(JobIds::TryGet(name, id)) << name;
        return id;
    }

    static constexpr glm::vec3 Door{3, 0, 9};

    VisitingInfo info{Job("Breakfast"), Unit("Chef"), Group("Guests"), ModulesFixture::Module("Room")};
    std::unique_ptr<VisitingController> visiting;
    VisitingView* bus = nullptr;
    WaitingVehicle* other = nullptr;
    int arrived = 0;
    engine::Subscription arrivals;
};

TEST_F(VisitingViewTest, TheBusBringsTheVisitorsAtTheJobsStartAndTakesThemAllBackAtItsEnd) {
    Start();
    // Another vehicle holds the gate when the job starts: the bus waits for it.
    other->Arrive();
    ASSERT_TRUE(FramesUntil([&] { return visiting->IsVisiting(); }, 100));
    EXPECT_EQ(arrived, 0);
    Frames(5);
    EXPECT_TRUE(Visitors().empty());
    other->Departure();
    ASSERT_TRUE(FramesUntil([&] { return Visitors().size() == 3; }, 50));
    Frames(5);
    for (UnitView* visitor : Visitors()) {
        EXPECT_LT(glm::distance(PositionOf(*visitor), Door), 0.3f) << "out of the bus's door";
        EXPECT_FALSE(visitor->IsPersistent()) << "never saved";
    }
    EXPECT_FALSE(other->IsPaused().Value()) << "the bus has left";
    // Wherever they are at the job's end, they run back and leave with the bus, which goes after the last.
    std::vector<engine::Handle<UnitView>> visitors;
    const glm::vec3 places[] = {{4, 0, 2}, {16, 0, 2}, {8, 0, 5}};
    for (size_t i = 0; i < 3; ++i) {
        UnitView* visitor = Visitors()[i];
        visitor->SetSpawned(false);
        ASSERT_TRUE(visitor->TrySpawn(places[i]));
        visitors.emplace_back(visitor);
    }
    ASSERT_TRUE(FramesUntil([&] { return !visiting->IsVisiting(); }, 200));
    Frame();
    EXPECT_EQ(arrived, 2) << "it comes again to take them";
    EXPECT_TRUE(other->IsPaused().Value()) << "and holds the gate while they come";
    ASSERT_FALSE(Visitors().empty());
    for (UnitView* visitor : Visitors()) {
        EXPECT_TRUE(visitor->Enabled());
        EXPECT_TRUE(visitor->IsSpawned()) << "it walks";
    }
    ASSERT_TRUE(FramesUntil([&] { return Visitors().empty(); }, 600));
    EXPECT_FALSE(other->IsPaused().Value()) << "gone after the last one";
    for (const auto& visitor : visitors) EXPECT_FALSE(visitor);
}

// Visitors who stayed by the door (nobody to visit) crowd round it together at the job's end, each kept
// from the point by the others: each boards once it is within its own width of the door, and the bus
// leaves after the last, freeing the gate.
TEST_F(VisitingViewTest, VisitorsCrowdingRoundTheDoorAllBoardAndTheBusLeaves) {
    Start();
    ASSERT_TRUE(FramesUntil([&] { return Visitors().size() == 3; }, 100));
    const glm::vec3 places[] = {{3.4f, 0, 8.6f}, {2.6f, 0, 8.6f}, {3, 0, 8.2f}};
    for (size_t i = 0; i < 3; ++i) {
        UnitView* visitor = Visitors()[i];
        visitor->SetSpawned(false);
        ASSERT_TRUE(visitor->TrySpawn(places[i]));
    }
    ASSERT_TRUE(FramesUntil([&] { return !visiting->IsVisiting(); }, 200));
    ASSERT_TRUE(FramesUntil([&] { return Visitors().empty(); }, 600)) << "all boarded";
    other->Arrive();
    EXPECT_TRUE(FramesUntil([&] { return other->arrivals == 1; }, 300)) << "the gate is free";
}

TEST_F(VisitingViewTest, ASceneLoadedDuringTheVisitPlacesItsVisitorsWithoutTheBus) {
    Breakfast("09:00", "11:00");
    clock->FixedTick();
    ASSERT_TRUE(visiting->IsVisiting()) << "before the scene";
    // The bus starts once the town's rooms are bought, as in a scene loaded into a running clinic.
    bus->Object().SetActive(false);
    Start();
    bus->Object().SetActive(true);
    Frames(3);
    EXPECT_EQ(arrived, 0) << "no vehicle comes for them";
    ASSERT_EQ(Visitors().size(), 3u);
    for (UnitView* visitor : Visitors()) {
        EXPECT_TRUE(visitor->IsSpawned());
        const glm::vec3 at = PositionOf(*visitor);
        EXPECT_TRUE(at.x <= 10 && at.z <= 10) << "on the floor of a room";
        EXPECT_GT(glm::distance(at, Door), 0.3f) << "not at the bus's door";
    }
}

TEST_F(VisitingViewTest, NoVisitorsStillBringsTheBusAndSendsItAway) {
    bus->visitorsCount = 0;
    Start();
    ASSERT_TRUE(FramesUntil([&] { return arrived == 1; }, 100));
    Frames(3);
    EXPECT_TRUE(Visitors().empty());
    EXPECT_FALSE(other->IsPaused().Value()) << "it came and left";
    ASSERT_TRUE(FramesUntil([&] { return arrived == 2; }, 200));
    Frames(3);
    EXPECT_FALSE(other->IsPaused().Value()) << "nobody to take back: it leaves at once";
}

}  // namespace
}  // namespace bw::test
