/*
 * Drives builds on the rooms of a town and checks that the remaining time falls only while
 * builders hold construction slots. The constructor makes both rooms constructable and listens to
 * the two construction hooks before the scene starts, so `heard` also holds what is raised at the
 * start; tests clear it before the step they check. Build starts an upgrade, TryConstruct gives a
 * unit a slot, frames move the time on, and Remain reads what is left. The build's state belongs
 * to the module, not to the component, which the reload test depends on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graph/GraphEventBus.h"
#include "scene/modules/ConstructableModule.h"
#include "scene/units/UnitBodiesFixture.h"
#include "scene/units/UnitWorkRoutines.h"

namespace bw::test {
namespace {

// Both rooms of the town are constructable, with three construction slots each along their front.
class ConstructableModuleTest : public UnitBodiesFixture {
protected:
    ConstructableModuleTest() {
        first = &Constructable(*secondRoom);
        inRoom = &Constructable(*room);
        for (const char* hook : {"EventConstructionVacant", "EventConstructionFinish"}) {
            // The lambda copies the pointer `hook`, which stays valid because it points to a
            // string literal. The subscriptions are kept in `listening` for the life of the
            // fixture.
            listening.push_back(bus.Listen(
                hook, nullptr, [this, hook](std::span<const engine::GraphValue>) { heard.push_back(hook); }));
        }
        // Start comes last: both components and listeners must exist by then, or the events raised
        // at the start would be missed.
        Start();
    }

    ConstructableModule& Constructable(ModuleView& view) {
        auto& constructable = view.Object().AddComponent<ConstructableModule>();
        constructable.activities.resize(3);
        for (size_t i = 0; i < 3; ++i) {
            auto& place = world.CreateObject("Slot" + std::to_string(i), &view.Object());
            // Slots stand at local x 2, 4 and 6, at depth 5. The positions are relative to the
            // module, so they suit either room.
            place.GetTransform().SetLocalPosition({2.0f + 2.0f * static_cast<float>(i), 0, 5});
            constructable.activities[i].place = engine::Handle<engine::SceneObject>(place);
        }
        return constructable;
    }
    // Starts a build of `seconds` on the module of `view`.
    void Build(ModuleView& view, double seconds) {
        // The duration has to be set before Upgrade, which begins the countdown with it: after
        // Build(view, 60) Remain reads 60.
        ParamOf(*view.Module(), "UpgradeDuration").SetValue(seconds);
        view.Module()->Upgrade();
    }
    float Remain(ModuleView& view) { return view.Module()->UpgradeDurationRemain().Value(); }

    // On the second room, and on the first.
    ConstructableModule* first = nullptr;
    ConstructableModule* inRoom = nullptr;
    engine::GraphEventBus bus;
    // Declared after `bus`, and so destroyed before it: the service is withdrawn while the bus
    // still exists. The same order holds for `listening`.
    engine::Subscription busProvided = world.Services().Provide(bus);
    std::vector<engine::Subscription> listening;
    std::vector<std::string> heard;
};

TEST_F(ConstructableModuleTest, ABuildRunsDownOnlyWhileBuildersHoldSlotsByTheirRate) {
    // Buying the rooms at the start began and ended their builds at once.
    ASSERT_GE(heard.size(), 2u);
    // Compares just the first two entries, because the start may raise more events than these.
    EXPECT_EQ(std::vector<std::string>(heard.begin(), heard.begin() + 2),
              (std::vector<std::string>{"EventConstructionFinish", "EventConstructionFinish"}))
        << "a module with nothing to build says so at its start";
    heard.clear();
    const int32_t level = secondRoom->Module()->LevelValue();
    Build(*secondRoom, 60);
    EXPECT_TRUE(first->AllowStartAction());
    EXPECT_EQ(heard, std::vector<std::string>{"EventConstructionVacant"});
    // Fifty frames without a builder must leave the 60 seconds untouched.
    Frames(50);
    EXPECT_FLOAT_EQ(Remain(*secondRoom), 60) << "nobody builds";
    EXPECT_EQ(first->ConstructorsCount(), 0);

    UnitView& builder = Patient();
    ConstructableModule* chosen = nullptr;
    ASSERT_TRUE(builder.TryConstruct(chosen));
    EXPECT_EQ(chosen, first) << "the only module with a build";
    EXPECT_EQ(first->ConstructorsCount(), 1);
    EXPECT_NE(builder.ActionValue(), nullptr);
    Frames(10);
    // The builder has a slot but has not reached it. Ten frames already take 10 * Step off, so
    // holding the slot is what counts, not working at it.
    EXPECT_NEAR(Remain(*secondRoom), 60 - 10 * Step, 1e-3) << "a builder on its way already counts";

    UnitView& helper = Patient({3, 0, 3});
    UnitView& third = Patient({4, 0, 3});
    ASSERT_TRUE(helper.TryConstruct(*first));
    ASSERT_TRUE(third.TryConstruct(*first));
    // The rate divides the time: with three builders a frame takes Step / 0.7 off the build, about
    // 1.43 times what a single builder does.
    EXPECT_FLOAT_EQ(first->DurationRate(), 0.7f);
    float before = Remain(*secondRoom);
    Frame();
    EXPECT_NEAR(before - Remain(*secondRoom), Step / 0.7, 1e-4) << "three builders, rate 0.7";

    // The time away while they build comes in once.
    before = Remain(*secondRoom);
    // The bonus replaces the frame's time and is divided by the same rate, so 7 seconds take 7 /
    // 0.7 = 10 off the build. The next frame is back to Step / 0.7, which shows that the bonus is
    // used once.
    constructions.BonusSeconds().SetValue(7);
    Frame();
    EXPECT_NEAR(before - Remain(*secondRoom), 7 / 0.7, 1e-3) << "the bonus in place of the frame";
    before = Remain(*secondRoom);
    Frame();
    EXPECT_NEAR(before - Remain(*secondRoom), Step / 0.7, 1e-4);
    EXPECT_NEAR(first->Progress().Value(), 1 - Remain(*secondRoom) / 60, 1e-5);

    heard.clear();
    // Shortens the rest to 0.05 seconds so that the build ends by itself within a few frames,
    // through the normal countdown.
    secondRoom->Module()->UpgradeDurationRemain().SetValue(0.05f);
    ASSERT_TRUE(FramesUntil([&] { return secondRoom->Module()->LevelValue() == level + 1; }, 5));
    EXPECT_FALSE(first->AllowStartAction());
    EXPECT_EQ(heard, std::vector<std::string>{"EventConstructionFinish"});
    // Builders still on their way find the build done when they arrive.
    ASSERT_TRUE(FramesUntil([&] { return first->ConstructorsCount() == 0; }, 300)) << "the builders are done";
    EXPECT_FLOAT_EQ(first->Progress().Value(), 1);
    for (UnitView* body : {&builder, &helper, &third}) EXPECT_EQ(body->ActionValue(), nullptr);
    EXPECT_FALSE(builder.TryConstruct(chosen)) << "nothing is left to build";
    // `chosen` still pointed to `first` from the earlier call, so the null shows that a failed
    // search clears it.
    EXPECT_EQ(chosen, nullptr);
}

TEST_F(ConstructableModuleTest, ABuilderCancelledLeavesItsSlotAndTheBuildStands) {
    Build(*secondRoom, 60);
    UnitView& builder = Patient();
    ASSERT_TRUE(builder.TryConstruct(*first));
    Frames(5);
    builder.Cancel();
    // No frame runs between Cancel and this check: the slot is given back at once.
    EXPECT_EQ(first->ConstructorsCount(), 0);
    EXPECT_EQ(builder.ActionValue(), nullptr);
    // Read after the cancel, so the time the builder worked is already in it and the next 20
    // frames must change nothing.
    const float remain = Remain(*secondRoom);
    Frames(20);
    EXPECT_FLOAT_EQ(Remain(*secondRoom), remain);
}

TEST_F(ConstructableModuleTest, BuildersGoWhereFewestBuildThenWhereTheBuildIsNearestItsEnd) {
    Build(*secondRoom, 100);
    Build(*room, 50);
    UnitView& a = Patient();
    UnitView& b = Patient({3, 0, 3});
    // The list is sorted by the number of builders first and by the remaining time second. With no
    // builders on either, 50 seconds come before 100.
    EXPECT_EQ(UnitWorkRoutines::Constructables(a), (std::vector<ConstructableModule*>{inRoom, first}))
        << "no builders anywhere: the nearer end first";
    ASSERT_TRUE(a.TryConstruct(*inRoom));
    ConstructableModule* chosen = nullptr;
    ASSERT_TRUE(b.TryConstruct(chosen));
    // One builder against none puts `first` ahead, although it has 100 seconds left and the other
    // room 50. After this start the counts are equal and the time decides again.
    EXPECT_EQ(chosen, first) << "the module nobody builds on comes first";
    EXPECT_EQ(UnitWorkRoutines::Constructables(a), (std::vector<ConstructableModule*>{inRoom, first}))
        << "one builder each: the nearer end first";
}

TEST_F(ConstructableModuleTest, PayingToFinishAtOnceEndsTheBuildForEveryBuilder) {
    Build(*secondRoom, 60);
    UnitView& builder = Patient();
    ASSERT_TRUE(builder.TryConstruct(*first));
    ASSERT_TRUE(
        FramesUntil([&] { return builder.ActionValue() && builder.ActionValue()->IsActive().Value(); }));
    const int32_t level = secondRoom->Module()->LevelValue();
    heard.clear();
    secondRoom->Module()->FinishUpgrade();
    // The level rises and the finish event is heard inside the call, without a frame. The
    // builder's own action may take a few frames more to end.
    EXPECT_EQ(secondRoom->Module()->LevelValue(), level + 1);
    EXPECT_EQ(heard, std::vector<std::string>{"EventConstructionFinish"});
    ASSERT_TRUE(FramesUntil([&] { return builder.ActionValue() == nullptr; }, 5));
    EXPECT_EQ(first->ConstructorsCount(), 0);
}

TEST_F(ConstructableModuleTest, OneBuilderBuildsInTheFrameTimeWhateverTheClocksSpeed) {
    for (float speed : {1.0f, 3.0f}) {
        SCOPED_TRACE(speed);
        clock->SetTimeScale(speed);
        Build(*secondRoom, 60);
        // Read again for each speed, because the build of the previous round has raised the level.
        const int32_t level = secondRoom->Module()->LevelValue();
        UnitView& builder = Patient();
        ASSERT_TRUE(builder.TryConstruct(*first));
        int frames = 0;
        // The limit of 4000 frames keeps a stalled build from looping forever.
        while (secondRoom->Module()->LevelValue() == level && frames < 4000) {
            Frame();
            ++frames;
        }
        EXPECT_NEAR(frames * Step, 60, 2 * Step) << "60 s of frame time";
        // Ends this builder's part before the next round, where a new unit must be the only one
        // building; two would change the rate.
        builder.Cancel();
    }
}

TEST_F(ConstructableModuleTest, AReloadInTheMiddleOfABuildResumesItsProgressAndTellsTheGraphsAgain) {
    Build(*secondRoom, 60);
    UnitView& builder = Patient();
    ASSERT_TRUE(builder.TryConstruct(*first));
    Frames(100);
    builder.Cancel();
    const float remain = Remain(*secondRoom);
    ASSERT_LT(remain, 60.0f);
    // Destroys just the component. The module keeps its remaining time, and from here on `first`
    // must not be used.
    world.Destroy(*first);
    Frame();
    heard.clear();
    ConstructableModule& reloaded = Constructable(*secondRoom);
    // The scene has already started, so the new component is given its services by hand before its
    // first frame.
    reloaded.Inject(*sceneScope);
    Frame();
    EXPECT_EQ(heard, std::vector<std::string>{"EventConstructionVacant"});
    // Progress is computed from the full 60 seconds, not from what was left at the reload; a build
    // restarted at `remain` would show 0.
    EXPECT_NEAR(reloaded.Progress().Value(), 1 - remain / 60, 1e-5);
    EXPECT_FLOAT_EQ(Remain(*secondRoom), remain) << "nobody builds yet";
    ASSERT_TRUE(builder.TryConstruct(reloaded));
    Frames(10);
    EXPECT_LT(Remain(*secondRoom), remain) << "and the build goes on";
}

TEST_F(ConstructableModuleTest, TheScaffoldingStandsWhileABuildWaitsAndGoesWithIt) {
    // Set after the scene has started and still used, since the view is made when a build begins.
    first->constructionViewTemplate = "Game/Construction/Scaffolding";
    inRoom->constructionViewTemplate = "Game/Construction/Nowhere";
    EXPECT_EQ(first->ConstructionView(), nullptr) << "nothing to build at the start";
    Build(*secondRoom, 60);
    ModuleConstructionView* view = first->ConstructionView();
    ASSERT_NE(view, nullptr) << "while the build waits for builders";
    EXPECT_EQ(view->Object().Name(), "Scaffolding");
    EXPECT_EQ(view->Object().Parent(), &first->Object());
    // A handle turns false when its object is destroyed, so it can be tested after the raw pointer
    // is no longer usable.
    const engine::Handle<engine::SceneObject> shown(view->Object());
    Build(*room, 60);
    // A template that is not found leaves the view null and logs one error; the build itself is
    // still started.
    EXPECT_EQ(inRoom->ConstructionView(), nullptr);
    EXPECT_EQ(
        log->Count(engine::LogLevel::Error, "Construction view 'Game/Construction/Nowhere' is not found"),
        1u);
    secondRoom->Module()->FinishUpgrade();
    // The module lets go of the view at once, while the object itself is checked a frame later.
    EXPECT_EQ(first->ConstructionView(), nullptr);
    Frame();
    EXPECT_FALSE(shown) << "gone with the build";
    Build(*secondRoom, 60);
    EXPECT_NE(first->ConstructionView(), nullptr) << "and up again for the next";
}

}  // namespace
}  // namespace bw::test
