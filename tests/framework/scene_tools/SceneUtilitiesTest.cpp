/*
 * Exercises small scene components and transform helpers against a world and a frame loop that the
 * fixture drives by hand. Most tests build an object, set the component's fields, advance time
 * with Frame() or RunFor() and compare the resulting transform, frame rate or call count with a
 * value worked out beforehand. Time is simulated, so half a second passes by stepping frames, and
 * the time scale can stop game time while frames go on. The low-memory test also replaces the
 * delayed calls with a recorder, which separates scheduling an action from running it.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/SingletonFixture.h"
#include "framework/managers/LowMemoryManager.h"
#include "framework/math/VectorExtension.h"
#include "framework/scene_tools/DelayedInvoke.h"
#include "framework/scene_tools/DisplayInitializer.h"
#include "framework/scene_tools/RotationToDirection.h"
#include "framework/scene_tools/TransformExtensions.h"
#include "framework/scene_tools/UIInvariantScale.h"
#include "framework/scene_tools/UIInvariantScaleOnStart.h"

namespace bw {
namespace {

using SceneUtilities = test::SingletonFixture;

void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << what << " axis " << i;
}

TEST(DisplayInitializer, SleepTimeIsTheCustomTimeOutOnlyInCustomMode) {
    using Mode = DisplayInitializer::SleepMode;
    // The custom time is 90 in all three rows, so the results -1 and -2 show that the other two
    // modes disregard it.
    struct Case {
        Mode mode;
        int32_t custom;
        int32_t expected;
    } cases[] = {{Mode::NeverSleep, 90, -1}, {Mode::SystemSetting, 90, -2}, {Mode::Custom, 90, 90}};
    for (const auto& c : cases) {
        DisplayInitializer display;
        display.sleepMode = c.mode;
        display.customSleepTimeout = c.custom;
        EXPECT_EQ(display.SleepTime(), c.expected) << static_cast<int>(c.mode);
    }
}

TEST_F(SceneUtilities, DisplayInitializerSetsTheFrameRateWhenEnabled) {
    engine::SceneObject& object = world.BeginConstruction("Display", nullptr);
    auto& display = object.AddComponent<DisplayInitializer>();
    display.frameRate = DisplayInitializer::FrameRate::FPS_30;
    world.FinishConstruction(object);
    // No frame has run yet: finishing the construction is enough to apply the rate.
    EXPECT_EQ(frames.loop.GetTime().TargetFrameRate(), 30);
    // The field changes while the component is disabled, so the next check shows that enabling
    // reads it again rather than reusing the 30 from before.
    display.SetEnabled(false);
    display.frameRate = DisplayInitializer::FrameRate::Default;
    display.SetEnabled(true);
    EXPECT_EQ(frames.loop.GetTime().TargetFrameRate(), DisplayInitializer::PlatformFrameRate);
}

// Delayed calls written down instead of run, so a test runs them when it likes.
struct DelayedCalls {
    // The two lists run in parallel: delays[i] is the wait asked for actions[i].
    std::vector<float> delays;
    std::vector<std::function<void()>> actions;
    // The returned function captures this, so the recorder has to outlive whoever keeps that
    // function.
    LowMemoryManager::DelayedCall Call() {
        return [this](float seconds, std::function<void()> action) {
            delays.push_back(seconds);
            actions.push_back(std::move(action));
        };
    }
};

TEST_F(SceneUtilities, LowMemoryRunsThreeStepsAtMostOncePerSecondOfGameTime) {
    DelayedCalls calls;
    int unloads = 0;
    LowMemoryManager::Init(frames.loop, calls.Call(), [&] { ++unloads; });
    Frame();
    frames.loop.Application().OnLowMemory.Raise();
    EXPECT_EQ(calls.delays, (std::vector<float>{0.25f, 0.5f, 0.75f}));
    // Only half a second of game time has passed since the accepted notification, so the second
    // one schedules nothing and the count stays at 3.
    frames.RunFor(0.5);
    frames.loop.Application().OnLowMemory.Raise();
    EXPECT_EQ(calls.delays.size(), 3u);
    // Running the recorded actions by hand takes the index from step to step up to 3, and just one
    // of the three calls the unload callback.
    for (auto& action : calls.actions) action();
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(LowMemoryManager::Index(), 3);
    // This makes 1.5 seconds since the first notification, so a new round is accepted: three more
    // delays are recorded, and the index is back at 0 because none of the new actions has run.
    frames.RunFor(1);
    frames.loop.Application().OnLowMemory.Raise();
    EXPECT_EQ(calls.delays.size(), 6u);
    EXPECT_EQ(LowMemoryManager::Index(), 0);
    // While game time stands still, a notification is ignored until it passes the last one's second.
    frames.loop.GetTime().SetTimeScale(0);
    // Three seconds of frames add nothing to game time at scale 0, so the one-second limit has not
    // run out.
    frames.RunFor(3);
    frames.loop.Application().OnLowMemory.Raise();
    EXPECT_EQ(calls.delays.size(), 6u);
    frames.loop.GetTime().SetTimeScale(1);
    frames.RunFor(1.1);
    frames.loop.Application().OnLowMemory.Raise();
    EXPECT_EQ(calls.delays.size(), 9u);
}

TEST_F(SceneUtilities, DelayedInvokeFiresOnceAndRemovesItself) {
    struct Case {
        bool useTimeScale;
        double timeScale;
        bool fires;
    } cases[] = {{false, 0, true}, {true, 1, true}, {true, 0, false}};
    for (const auto& c : cases) {
        frames.loop.GetTime().SetTimeScale(c.timeScale);
        engine::SceneObject& object = world.BeginConstruction("Delayed", nullptr);
        auto& delayed = object.AddComponent<DelayedInvoke>();
        delayed.delay = 0.5f;
        delayed.useTimeScale = c.useTimeScale;
        int fired = 0;
        delayed.invoke.AddListener([&] { ++fired; });
        // A component that has fired removes itself, which would leave the plain reference
        // dangling. The handle yields null instead, so it is what the test asks afterwards.
        engine::Handle<DelayedInvoke> handle(delayed);
        world.FinishConstruction(object);
        // The delay of 0.5 lies between the two checks, at 0.4 and at 0.6 seconds.
        frames.RunFor(0.4);
        EXPECT_EQ(fired, 0);
        frames.RunFor(0.2);
        EXPECT_EQ(fired, c.fires ? 1 : 0) << c.useTimeScale << " " << c.timeScale;
        EXPECT_EQ(handle.Get() == nullptr, c.fires);
        frames.RunFor(1);
        EXPECT_LE(fired, 1);
        // In the third case the component is still waiting, so the object is destroyed before the
        // next test or case can meet it.
        world.Destroy(object);
        Frame();
    }
}

TEST_F(SceneUtilities, RotationToDirectionSpinsAboutItsOwnAxis) {
    engine::SceneObject& object = world.CreateObject("Spinner");
    // The tilt about X makes the object's own Y axis differ from the world's, so a spin about the
    // wrong one would fail the comparison.
    object.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    auto& spin = object.AddComponent<RotationToDirection>();
    // The direction has length 2 but the expected turn is 90 degrees, not 180: only its
    // orientation counts, and speed alone gives degrees per second. The 60 frames below amount to
    // one second.
    spin.direction = {0, 2, 0};
    spin.speed = 90;
    frames.Frames(60);
    // Multiplying the spin on the right applies it in the object's local frame; on the left it
    // would turn about the world axis.
    const glm::quat expected = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)) *
                               glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    // A quaternion and its negative describe the same rotation, hence the absolute value of the
    // dot product.
    EXPECT_NEAR(std::abs(glm::dot(object.GetTransform().LocalRotation(), expected)), 1.0f, 1e-4f);
}

TEST_F(SceneUtilities, InvariantScaleUndoesTheParentsScale) {
    engine::SceneObject& parent = world.CreateObject("Parent");
    parent.GetTransform().SetLocalScale({2, 2, 2});
    engine::SceneObject& child = world.CreateObject("Child", &parent);
    child.AddComponent<UIInvariantScale>();
    Frame();
    ExpectVec(child.GetTransform().LocalScale(), {0.5f, 0.5f, 0.5f}, "first frame");
    // A second frame must leave 0.5 alone. Here the child's world scale is already 1, so a
    // correction that used the parent's scale afresh on the current value would drift to 0.25.
    Frame();
    ExpectVec(child.GetTransform().LocalScale(), {0.5f, 0.5f, 0.5f}, "second frame");
    // The child's x scale is 0.5 before this, and dividing it by the substitute for zero gives 0.5
    // * 4096 = 2048.
    parent.GetTransform().SetLocalScale({0, 1, 1});
    Frame();
    // A world scale of 0 counts as 2^-12.
    EXPECT_NEAR(child.GetTransform().LocalScale().x, 0.5f * 4096.0f, 1e-2f);
}

TEST_F(SceneUtilities, InvariantScaleOnStartOnlyOnTheChosenAxes) {
    engine::SceneObject& parent = world.CreateObject("Parent");
    parent.GetTransform().SetLocalScale({4, 2, 8});
    engine::SceneObject& child = world.CreateObject("Child", &parent);
    // The axes are bits: 1 selects x and 4 selects z. They become 1/4 and 1/8, while y stays 1
    // although the parent scales it by 2.
    child.AddComponent<UIInvariantScaleOnStart>().axis = 1 | 4;
    Frame();
    ExpectVec(child.GetTransform().LocalScale(), {0.25f, 1, 0.125f}, "after start");
    Frame();
    ExpectVec(child.GetTransform().LocalScale(), {0.25f, 1, 0.125f}, "once only");
}

TEST_F(SceneUtilities, TransformBoundsEnclosesTheRotatedBox) {
    engine::SceneObject& object = world.CreateObject("Box");
    object.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));
    object.GetTransform().SetLocalPosition({10, 0, 0});
    // A box with sides of 1 turned by 45 degrees about Y spans cos 45 + sin 45 = 1.4142 in x and
    // z. Its centre lies on the turning axis, so only the position moves it, by 10 in x.
    const Bounds world = TransformExtensions::TransformBounds(object.GetTransform(), {{0, 1, 0}, {1, 1, 1}});
    ExpectVec(world.size, {1.4142135f, 1, 1.4142135f}, "size");
    ExpectVec(world.center, {10, 1, 0}, "centre");
    object.GetTransform().SetLocalScale({2, 3, 2});
    object.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    ExpectVec(TransformExtensions::TransformBounds(object.GetTransform(), {{1, 0, 0}, {1, 1, 1}}).size,
              {2, 3, 2}, "scaled");
}

TEST(VectorExtension, GetXZIsTheFloorPlane) {
    EXPECT_EQ(VectorExtension::GetXZ({1, 2, 3}), glm::vec2(1, 3));
}

class InjectedChild : public engine::Component, public engine::IInjectable {
public:
    // Counts the calls, so that a test can tell a component never injected from one injected once
    // or twice.
    int injections = 0;
    void Inject(engine::Container&) override { ++injections; }
};

TEST_F(SceneUtilities, GetChildOrCloneInjectsOnlyTheNewClones) {
    engine::TypeRegistry::Shared()
        .Register<InjectedChild>("Test.SceneUtilities.InjectedChild")
        .Base<engine::Component>();
    engine::ContainerBuilder builder;
    auto container = builder.Build("Screen", nullptr, &frames.loop);
    engine::SceneObject& list = world.CreateObject("List");
    auto& owner = list.AddComponent<InjectedChild>();
    engine::SceneObject& item = world.CreateObject("Item", &list);
    auto& first = item.AddComponent<InjectedChild>();
    // Starts without a value; the first lookup fills it and the later ones extend the same list.
    std::optional<std::vector<engine::Handle<InjectedChild>>> cache;
    // Index 1 is the item because the owner's own component takes index 0. An existing child is
    // returned as it is, without injection.
    EXPECT_EQ(TransformExtensions::GetChildOrClone<InjectedChild>(owner, 1, cache, *container), &first);
    EXPECT_EQ(first.injections, 0);
    // Asking for index 3 when two entries exist adds two clones, at 2 and 3, which gives the four
    // entries checked below. Each clone is injected once, including the one not returned.
    InjectedChild* clone = TransformExtensions::GetChildOrClone<InjectedChild>(owner, 3, cache, *container);
    ASSERT_NE(clone, nullptr);
    ASSERT_EQ(cache->size(), 4u);
    EXPECT_EQ(clone->injections, 1);
    EXPECT_EQ((*cache)[2]->injections, 1);
    // Index 2 now comes from the cache, so its count stays at 1.
    EXPECT_EQ(TransformExtensions::GetChildOrClone<InjectedChild>(owner, 2, cache, *container)->injections,
              1);
    EXPECT_EQ(owner.injections, 0);
}

}  // namespace
}  // namespace bw
