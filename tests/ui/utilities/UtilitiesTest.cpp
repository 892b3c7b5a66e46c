/*
 * Checks the small helpers the UI builds on: easing curves, an object pool, component life events,
 * and two ways of moving things, a transition between objects and a tween of a node's placement.
 * The timed and object-based tests each build their own KitWorld and step it by hand, so results
 * depend on simulated seconds and not on the clock. Expected values are worked out from the inputs
 * beside them. Runs meant to finish a tween go a little past its duration, so that rounding in the
 * frame steps cannot leave it short of its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiNode.h"
#include "ui/kit/KitWorld.h"
#include "ui/utilities/BehaviourEvents.h"
#include "ui/utilities/EaseSpline.h"
#include "ui/utilities/GeometryTweenExtensions.h"
#include "ui/utilities/SimplePool.h"
#include "ui/utilities/TransformTransition.h"

using namespace bw;

namespace {

TEST(EaseSpline, PresetsMoveOutAndComeBack) {
    const EaseSpline& wave = EaseSpline::SineLoop;
    // The wave is zero at 0, 0.5 and 1. A cubic with those zeros turns at 0.5 - 1/(2√3) =
    // 0.2113249 and 0.5 + 1/(2√3) = 0.7886751, where the peak and the trough are expected.
    EXPECT_NEAR(wave.Evaluate(0.5f, 1), 0, 1e-6);
    EXPECT_NEAR(wave.Evaluate(0.2113249f, 1), 1, 1e-5);
    EXPECT_NEAR(wave.Evaluate(0.7886751f, 1), -1, 1e-5);
    EXPECT_EQ(wave.Evaluate(0, 1), 0);
    EXPECT_NEAR(wave.Evaluate(1, 1), 0, 1e-6);
    EXPECT_NEAR(EaseSpline::JumpAndReturn.Evaluate(1, 2), 1, 1e-6);  // half of the duration
    EXPECT_NEAR(EaseSpline::JumpAndReturn.Evaluate(0.25f, 1), 4 * 0.25f * 0.75f, 1e-6);
    // Control values 1, 2, 3, 4 give (1 + 3·2 + 3·3 + 4) / 8 = 2.5 at the midpoint in Bezier form.
    // The two nines must not affect the result.
    const EaseSpline custom(1, 2, 3, 4);
    EXPECT_NEAR(custom.Evaluate(0.5f, 1, 9, 9), 2.5f, 1e-6);
}

TEST(EaseSpline, EasesATweenThereAndBack) {
    test::KitWorld kit;
    float value = 0;
    auto tween = kit.tweens.FromTo<float>([&](const float& v) { value = v; }, 10.0f, 20.0f, 1.0);
    // This ease is 1 at half time and 0 again at the end, so the tween reaches 20 at 0.5 s and
    // finishes on its starting value 10, not on its target.
    tween->SetEase(EaseSpline::JumpAndReturn.Function());
    kit.RunFor(0.5);
    EXPECT_NEAR(value, 20, 1e-3);
    kit.RunFor(0.6);
    EXPECT_NEAR(value, 10, 1e-3);
}

struct Item : engine::Component {
    std::function<void(Item*)> release;
};

TEST(SimplePool, HandsOutTheLastReleasedFirst) {
    test::KitWorld kit;
    int made = 0;
    // The factory gets the function that gives its item back and has to keep it in the item, since
    // the test releases through the item itself. The trailing 2 is how many are made up front.
    SimplePool<Item> pool(
        [&](SimplePool<Item>::ReleaseFunction release) {
            Item& item = kit.world.CreateObject("Item" + std::to_string(made++)).AddComponent<Item>();
            item.release = std::move(release);
            return &item;
        },
        2);
    EXPECT_EQ(made, 2);
    ASSERT_EQ(pool.Vacants().size(), 2u);
    EXPECT_FALSE(pool.Vacants()[0]->Object().ActiveSelf());
    // Vacants works as a stack with its top at the back, so the last element is the next one
    // handed out.
    Item* last = pool.Vacants()[1];
    Item* a = pool.Retain();
    EXPECT_EQ(a, last);
    EXPECT_TRUE(a->Object().ActiveSelf());
    Item* b = pool.Retain();
    Item* c = pool.Retain();  // none idle: a new one
    EXPECT_EQ(made, 3);
    // Releasing a and then b leaves b on top, hence b comes back before a below.
    a->release(a);
    b->release(b);
    EXPECT_FALSE(b->Object().ActiveSelf());
    EXPECT_EQ(pool.Retain(), b);
    EXPECT_EQ(pool.Retain(), a);
    (void)c;

    // With nothing made up front, the first Retain has to call the factory itself.
    SimplePool<Item> empty(
        [&](SimplePool<Item>::ReleaseFunction) {
            return &kit.world.CreateObject("Late").AddComponent<Item>();
        },
        0);
    EXPECT_TRUE(empty.Vacants().empty());
    EXPECT_NE(empty.Retain(), nullptr);
}

TEST(BehaviourEvents, RaisesTheObjectsLifeInOrder) {
    test::KitWorld kit;
    std::vector<std::string> seen;
    // The object is held in construction until all listeners are attached; otherwise "created" and
    // "enabling" could pass unheard.
    engine::SceneObject& object = kit.world.BeginConstruction("Watched", nullptr);
    auto& events = object.AddComponent<BehaviourEvents>();
    events.created.AddListener([&] { seen.push_back("created"); });
    events.enabling.AddListener([&] { seen.push_back("enabling"); });
    events.isEnabledChanged.AddListener([&](bool on) { seen.push_back(on ? "enabled" : "not enabled"); });
    events.isDisabledChanged.AddListener(
        [&](bool off) { seen.push_back(off ? "disabled" : "not disabled"); });
    events.started.AddListener([&] { seen.push_back("started"); });
    events.everyFrame.AddListener([&] { seen.push_back("frame"); });
    events.disabling.AddListener([&] { seen.push_back("disabling"); });
    events.destroying.AddListener([&] { seen.push_back("destroying"); });
    kit.world.FinishConstruction(object);
    kit.Frame();
    // Deactivating first means the disabling events come from here, and the later destruction adds
    // "destroying" alone. The last Frame adds no second "frame" entry.
    object.SetActive(false);
    kit.world.Destroy(object);
    kit.Frame();
    EXPECT_EQ(seen,
              (std::vector<std::string>{"created", "enabling", "enabled", "not disabled", "started", "frame",
                                        "disabling", "not enabled", "disabled", "destroying"}));
}

TEST(TransformTransition, FollowsAMovingSourceAndReparentsOnArrival) {
    test::KitWorld kit;
    engine::SceneObject& tray = kit.world.CreateObject("Tray");
    engine::SceneObject& coin = kit.world.CreateObject("Coin", &tray);
    engine::SceneObject& wallet = kit.world.CreateObject("Wallet");
    tray.GetTransform().SetLocalPosition({0, 0, 0});
    coin.GetTransform().SetLocalPosition({1, 0, 0});
    wallet.GetTransform().SetLocalPosition({11, 10, 0});
    AnimationVector lift;
    // The lift rises from 0 to 2, so it adds 1 at the halfway point and the full 2 on arrival.
    lift.y = engine::Curve({{0, 0}, {1, 2}});
    TransformTransition transition(coin, wallet, lift, engine::Curve::Linear(0, 1));

    transition.Apply(0.5f);
    // Halfway from (1, 0) to (11, 10) is (6, 5), plus the lift of 1 in y.
    EXPECT_EQ(coin.GetTransform().Position(), glm::vec3(6, 5 + 1, 0));
    EXPECT_EQ(coin.Parent(), &tray);
    // The start is taken in the tray's space at each call: it moves with the tray.
    tray.GetTransform().SetLocalPosition({-2, 0, 0});
    // With the tray at -2 the coin's start is at x = -1, and halfway to 11 is 5.
    transition.Apply(0.5f);
    EXPECT_EQ(coin.GetTransform().Position(), glm::vec3(5, 5 + 1, 0));
    // The threshold itself does not count as arrived: the coin changes parent past it, not at it.
    transition.Apply(TransformTransition::ArrivedAt);
    EXPECT_EQ(coin.Parent(), &tray);
    transition.Apply(1);
    EXPECT_EQ(coin.Parent(), &wallet);
    EXPECT_EQ(coin.GetTransform().Position(), glm::vec3(11, 12, 0));
}

TEST(TweenGeometry, MovesThePlacementFromWhereItWasAndOvershootsWithTheEase) {
    test::KitWorld kit;
    engine::UiNode& node = kit.ui.AddCanvas("Canvas").AddChild("Card");
    const RectGeometry start(node.Rect());
    const RectGeometry target({0, 0}, {1, 1}, {10, 10}, {-10, -10});
    auto tween = GeometryTweenExtensions::TweenGeometry(kit.tweens, node, target, 1.0);
    tween->SetEase(engine::Ease::OutBack);
    kit.RunFor(0.5);
    const RectGeometry mid(node.Rect());
    // The overshoot is the point of this test: with an eased value above 1, an interpolation
    // clamped to 1 would stop at the target and miss the expected offset.
    const float eased = engine::Easing::Evaluate(engine::Ease::OutBack, 0.5f);
    EXPECT_NEAR(mid.offsetMin.x, RectGeometry::LerpUnclamped(start, target, eased).offsetMin.x, 1e-3);
    EXPECT_GT(eased, 1.0f);
    kit.RunFor(0.6);
    EXPECT_LT(test::GeometryGap(RectGeometry(node.Rect()), target), 1e-4f);

    // To where it already is: nothing changes.
    auto still = GeometryTweenExtensions::TweenGeometry(kit.tweens, node, target, 0.5);
    kit.RunFor(0.25);
    EXPECT_LT(test::GeometryGap(RectGeometry(node.Rect()), target), 1e-4f);
}

}  // namespace
