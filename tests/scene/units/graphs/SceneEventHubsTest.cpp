/*
 * Tests the hubs that turn signals of the schedule and of the units' needs into events for the
 * scene's graphs. Each test injects a hub from a container scope, sets up listeners that record
 * chosen arguments under the event's name, and raises the signals by hand. What was recorded shows
 * which events arrived, how often and with what values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/modules/InfirmaryInfo.h"
#include "logic/profiles/IntentsController.h"
#include "logic/schedule/JobController.h"
#include "logic/supplies/NecessitiesController.h"
#include "logic/units/InfirmaryController.h"
#include "scene/units/graphs/SceneEventHubs.h"
#include "scene/units/graphs/UnitGraphsFixture.h"

namespace bw::test {
namespace {

class SceneEventHubsTest : public UnitGraphsFixture {
protected:
    SceneEventHubsTest() { Start(); }

    template <class THub>
    THub& Hub(engine::Container& scope) {
        auto& hub = world.CreateObject("Hub", &root).AddComponent<THub>();
        // The hub takes its sources from the scope given, so a test can pass the scene's own or a
        // small one built for it.
        hub.Inject(scope);
        return hub;
    }
    static const JobId* Job(const char* name) {
        const JobId* id = nullptr;
        EXPECT_TRUE(JobIds::TryGet(name, id)) << name;
        return id;
    }
};

TEST_F(SceneEventHubsTest, JobEventsCarryTheJobAndItsControllerEndsForTheGraphsWithTheJob) {
    Hub<ScheduleEvents>(*sceneScope);
    engine::SceneObject& starts = Listener("EventScheduleJobStart", {"id", "info", "controller"});
    engine::SceneObject& finishes = Listener("EventScheduleJobFinish", {"id", "controller"});
    Frame();
    const JobInfo breakfast(town->Id(), Job("Breakfast"), engine::TimeSpan::FromHours(8),
                            engine::TimeSpan::FromHours(9));
    // This job is made by the test and not by the clock, so its lifetime can be ended on purpose
    // below.
    auto job = std::make_unique<JobController>(breakfast);
    clock->OnJobStarted.Raise(*job);
    const engine::GraphValue id = engine::IdEntry{"JobId", "Breakfast"};
    EXPECT_EQ(Recorded(starts, "EventScheduleJobStart.id"), std::vector{id});
    const engine::GraphValue controller = Recorded(starts, "EventScheduleJobStart.controller").at(0);
    EXPECT_TRUE(controller.AsObject().IsAlive());
    EXPECT_TRUE(Recorded(starts, "EventScheduleJobStart.info").at(0).AsObject().IsAlive());

    clock->OnJobFinished.Raise(*job);
    // Destroyed before the checks, so the recorded references are read after their target is gone;
    // Instance still tells that start and finish carried the same controller.
    job.reset();
    EXPECT_EQ(Recorded(finishes, "EventScheduleJobFinish.id"), std::vector{id});
    EXPECT_EQ(Recorded(finishes, "EventScheduleJobFinish.controller").at(0).AsObject().Instance(),
              controller.AsObject().Instance())
        << "one controller, one reference";
    EXPECT_FALSE(controller.AsObject().IsAlive()) << "a graph that kept the job sees it gone";
}

TEST_F(SceneEventHubsTest, AHubDestroyedWithItsSceneHearsNothingAndItsSuccessorHearsEachEventOnce) {
    ScheduleEvents& first = Hub<ScheduleEvents>(*sceneScope);
    engine::SceneObject& starts = Listener("EventScheduleJobStart", {"id"});
    Frame();
    world.Destroy(first.Object());
    Frame();
    // The frame before this lets the first hub's destruction go through. Were that hub still
    // subscribed, the single start raised below would be recorded twice.
    Hub<ScheduleEvents>(*sceneScope);
    Frame();
    const JobInfo night(town->Id(), Job("Night"), engine::TimeSpan::FromHours(22),
                        engine::TimeSpan::FromHours(6));
    JobController job(night);
    clock->OnJobStarted.Raise(job);
    EXPECT_EQ(Recorded(starts, "EventScheduleJobStart.id").size(), 1u);
    clock->OnJobFinished.Raise(job);
}

TEST_F(SceneEventHubsTest, OnlyAFatalFlagRaisesEventUnitFatalAndCriticalNeedsTheInfirmarysCount) {
    IntentsController intents{IntentsInfo{IntentsInfo::InfoList{}}};
    NecessitiesController necessities(needs, town->Id(), *clock, *units, intents, *town);
    const InfirmaryInfo infirmaryInfo(Param("Reputation"), Module("Bed"));
    InfirmaryController infirmary(infirmaryInfo, town->ModuleTree(), necessities);
    engine::ContainerBuilder builder;
    builder.RegisterInstance(necessities);
    builder.RegisterInstance(infirmary);
    builder.RegisterComponent(*unitsView);
    auto scope = builder.Build("needs");
    Hub<NecessitiesEvents>(*scope);
    engine::SceneObject& fatal = Listener("EventUnitFatal", {"unit"});
    engine::SceneObject& critical = Listener("EventUnitCritical", {"unit"});
    UnitView& body = Patient();
    UnitController* bodiless = units->Add(Unit("Patient"), true);
    // Leaves a unit that still exists but has no body, so there is no UnitView to hand to a graph.
    unitsView->DespawnUnit(bodiless);

    // Each of these two raises lacks one condition: the first has a body and a false flag, the
    // second a true flag and no body. The event needs both, as the third raise shows.
    necessities.OnFatalUnit.Raise(Param("Reputation"), body.Unit(), false);
    necessities.OnFatalUnit.Raise(Param("Reputation"), bodiless, true);
    EXPECT_TRUE(Recorded(fatal, "EventUnitFatal.unit").empty());
    necessities.OnFatalUnit.Raise(Param("Reputation"), body.Unit(), true);
    EXPECT_EQ(Recorded(fatal, "EventUnitFatal.unit"), std::vector{Ref(body)});
    // A unit without needs is not critically sick, whatever the flag says.
    necessities.OnCriticalUnit.Raise(Param("Reputation"), body.Unit(), true);
    EXPECT_TRUE(Recorded(critical, "EventUnitCritical.unit").empty());
}

}  // namespace
}  // namespace bw::test
