/*
 * Checks which native ad a wrapper picks from a queue of networks and how often it may show one,
 * then how a button's image and click area are handled. Two fake networks append their calls to
 * one shared list, from which a test reads the order of calls across both. Loading is not
 * simulated: a test sets a network's flag by hand and moves time by running frames, and the
 * wrapper's answer depends on both. The button test leaves the networks alone and uses the
 * fixture's two scene objects and the physics world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ScenePhysics.h"
#include "engine/render/Texture.h"
#include "sdk/ads/DummyNetwork.h"
#include "sdk/ads/KorvenitButton.h"
#include "sdk/ads/KorvenitNativeWrapper.h"
#include "support/LoopFixture.h"

namespace bw {
namespace {

// A network that serves native ads as the test tells it, and writes down what it is asked.
class NativeNetwork final : public NetworkSingleton, public INetworkNative {
public:
    NativeNetwork(DummyNetwork& dummy, std::string name, std::vector<std::string>& calls)
        : NetworkSingleton(&dummy), name(std::move(name)), calls(calls) {}

    // Set by the tests alone: LoadNative only records the request, so a load never completes by
    // itself.
    bool loaded = false;

    void OnInitNative() override { calls.push_back(name + " init"); }
    void LoadNative() override { calls.push_back(name + " load"); }
    bool IsSupported() override { return true; }
    void OnUpdateNative() override { calls.push_back(name + " update"); }
    // Leaves no entry in the list, as IsSupported does not either, so the wrapper may ask as often
    // as it likes without upsetting the expected calls.
    bool IsNativeLoaded() override { return loaded; }
    void ShowNative(engine::SceneObject& icon, engine::SceneObject& label) override {
        calls.push_back(name + " show " + icon.Name() + " " + label.Name());
    }

private:
    std::string name;
    std::vector<std::string>& calls;
};

// What else the icon's object holds.
class IconLook final : public engine::Component {};

class NativeAdsTest : public testing::Test {
protected:
    NetworkSingleton& NetworkFor(AdNetwork network) {
        if (network == AdNetwork::Admob) return admob;
        if (network == AdNetwork::Yandex) return yandex;
        return dummy;
    }
    // The lambda keeps `this`, so a wrapper must not outlive the fixture that made it.
    KorvenitNativeWrapper Wrapper(const std::vector<AdNetwork>& queue) {
        return KorvenitNativeWrapper([this](AdNetwork n) -> NetworkSingleton& { return NetworkFor(n); },
                                     queue, MinimalShowRate, frames.loop.GetTime());
    }

    static constexpr int MinimalShowRate = 20;
    test::LoopFixture frames;
    engine::World world{frames.loop};
    // Declared before the networks, which hold a reference to it and so must be destroyed first.
    std::vector<std::string> calls;
    DummyNetwork dummy;
    NativeNetwork admob{dummy, "admob", calls};
    NativeNetwork yandex{dummy, "yandex", calls};
    engine::SceneObject& icon = world.CreateObject("icon");
    engine::SceneObject& label = world.CreateObject("label");
};

TEST_F(NativeAdsTest, TheWrapperShowsTheFirstLoadedAdOfItsQueueAtMostOncePerShowRate) {
    KorvenitNativeWrapper natives =
        Wrapper({AdNetwork::Yandex, AdNetwork::Dummy, AdNetwork::Admob, AdNetwork::Yandex});
    EXPECT_EQ(calls, (std::vector<std::string>{"yandex init", "admob init"})) << "once per network";
    natives.Load();
    natives.OnUpdate();
    // Six is two inits, two loads and two updates, one of each for Yandex and Admob although
    // Yandex stands in the queue twice.
    EXPECT_EQ(calls.size(), 6u) << "the do-nothing network supports none and is not asked";
    EXPECT_FALSE(natives.IsLoaded());
    EXPECT_FALSE(natives.Show(icon, label));

    calls.clear();
    admob.loaded = true;
    EXPECT_TRUE(natives.IsLoaded());
    ASSERT_TRUE(natives.Show(icon, label)) << "the first network of the queue has none; the next one shows";
    EXPECT_EQ(calls, (std::vector<std::string>{"admob show icon label"}));

    yandex.loaded = true;
    // Both networks hold an ad now, so the refusal at 19 of the 20 can only come from the show
    // rate.
    frames.RunFor(MinimalShowRate - 1, 0.25);
    EXPECT_FALSE(natives.Show(icon, label)) << "the shown ad stays its time";
    frames.RunFor(1, 0.25);
    ASSERT_TRUE(natives.Show(icon, label));
    EXPECT_EQ(calls.back(), "yandex show icon label") << "queue order";
    natives.Load();
    EXPECT_EQ(calls.back(), "yandex show icon label") << "a network holding an ad loads no other";
}

TEST_F(NativeAdsTest, AButtonMakesACentredSpriteOfItsImageAndTakesClickAreasAway) {
    KorvenitButton button;
    EXPECT_FALSE(button.MakeSprite().has_value()) << "no image, no sprite";
    button.Texture = std::make_shared<engine::Texture>(64, 32);
    const auto sprite = button.MakeSprite();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture, button.Texture);
    EXPECT_EQ(sprite->region.x, 0);
    EXPECT_EQ(sprite->region.y, 0);
    EXPECT_EQ(sprite->Width(), 64);
    EXPECT_EQ(sprite->Height(), 32);
    EXPECT_EQ(KorvenitButton::SpritePivot, glm::vec2(0.5f, 0.5f));

    // Two colliders on one object, so that a removal that stops at the first one would fail the
    // test.
    icon.AddComponent<engine::BoxCollider>();
    icon.AddComponent<engine::BoxCollider>();
    label.AddComponent<engine::BoxCollider>();
    icon.AddComponent<IconLook>();
    frames.Frame();
    engine::PhysicsWorld& physics = engine::ScenePhysics::Of(icon).World();
    // Two of the icon and one of the label; after the removal only the label's is left.
    ASSERT_EQ(physics.ColliderCount(), 3u);
    KorvenitButton::RemoveClickArea(icon);
    frames.Frame();
    EXPECT_TRUE(icon.GetComponents<engine::Collider>().empty());
    EXPECT_NE(icon.GetComponent<IconLook>(), nullptr) << "only the click area goes";
    EXPECT_EQ(physics.ColliderCount(), 1u) << "the label keeps its own";
}

}  // namespace
}  // namespace bw
