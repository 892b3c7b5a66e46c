/*
 * Checks how a reward turns into icons, landings and an amount text on the effects canvas. Each
 * case builds its own Effects world, calls Spawn or SpawnText, lets time pass where needed and
 * counts the canvas's children, mostly by name prefix. The expected counts rest on the lifetimes,
 * spawn rate, cost and limit the fixture sets, so a change there moves them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/rewards/IRewardController.h"
#include "core/trade/MoneyHard.h"
#include "data/params/MoneyParam.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/objects/World.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiText.h"
#include "ui/shop/RewardEffectsFixture.h"
#include "ui/shop/RewardTextView.h"

using namespace bw;
using bw::test::Effects;

namespace {

TEST(RewardUIEffects, IconsGrowLinearlyUpToTheLimitThenLogarithmicallyAndOnlyForGains) {
    struct Case {
        const char* name;
        double amount;
        size_t icons;
    };
    // One icon stands for 10, the limit is 10 icons.
    const Case cases[] = {
        {"nothing", 0, 0},
        {"less than half an icon's worth", 4, 1},
        {"two and a half round to the even two", 25, 2},
        {"three and a half round to the even four", 35, 4},
        {"a hundred icons' worth: 10 + ln 91, rounded up", 1000, 15},
        {"a loss", -50, 0},
        {"a fortune stays in one order of the limit", 1e10, 31},
    };
    // The fortune is worth 1e9 icons: 10 + ln(1e9 - 9) = 30.7, so 31. Each case needs a fresh
    // world because IconsOf leaves its icons flying for 100 s, and the next count would include
    // them.
    for (const Case& c : cases) {
        Effects fixture;
        EXPECT_EQ(fixture.IconsOf(c.amount), c.icons) << c.name;
    }
}

TEST(RewardUIEffects, IconsFlyToTheirTargetAndLandOncePerIconOrOncePerBurst) {
    for (const bool once : {false, true}) {
        Effects fixture;
        fixture.effects.rewardEffects[0].landingParticles.shouldSpawnOnce = once;
        fixture.effects.Spawn(MoneyParam(test::ParamsUiWorld::Id("MoneySoft"), 1000), 1, false);
        fixture.Frame();
        EXPECT_FALSE(fixture.Made("Icon").empty());
        // 15 icons at 60 a second take about 0.25 s to appear and 0.5 s each to fly, so 2 s
        // outlast the burst, while landings live 100 s and can still be counted.
        fixture.RunFor(2);
        EXPECT_TRUE(fixture.Made("Icon").empty()) << "every icon is gone once it arrived";
        const auto landings = fixture.Made("Landing");
        ASSERT_EQ(landings.size(), once ? 1u : 15u);
        const glm::vec2 target = engine::UiElement::Of(fixture.money)->Node().WorldRect().Center();
        const glm::vec2 landed = engine::UiElement::Of(*landings.back())->Node().WorldRect().Center();
        EXPECT_NEAR(landed.x, target.x, 0.5f);
        EXPECT_NEAR(landed.y, target.y, 0.5f);
    }
}

TEST(RewardUIEffects, TheAmountTextShowsItsSignedSoftMoneyAmountThenFliesAway) {
    struct Case {
        double amount;
        const char* shown;
    };
    // Zero takes the positive prefix, and the negative prefix stands before the minus sign instead
    // of replacing it.
    for (const Case& c : {Case{0, "+0"}, Case{-1500, "lost -1500"}, Case{2500, "+2500"}}) {
        Effects fixture;
        fixture.effects.SpawnText("MoneySoft", c.amount);
        const auto texts = fixture.Made("Amount");
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->GetComponent<RewardTextView>()->Text(), c.shown) << c.amount;
        fixture.RunFor(1.5);
        EXPECT_EQ(fixture.Made("Amount").size(), 1u) << "it holds a second, then flies for a second";
        fixture.RunFor(1);
        EXPECT_TRUE(fixture.Made("Amount").empty());
    }
}

// A reward that pays a bonus, not money.
class BonusReward final : public IRewardController {
public:
    // The test leaves the pointer null, so Spawn has to pass this reward over without asking for
    // its info.
    const IRewardInfo& Info() const override { return *info; }
    bool CanBeDelivered() const override { return true; }
    void Deliver() override {}
    void Deliver(const std::string&, TradeController::MethodObtaining) override {}
    const IRewardInfo* info = nullptr;
};

TEST(RewardUIEffects, NamesWithoutAnEffectAndRewardsOtherThanMoneyShowNothing) {
    Effects fixture;
    fixture.effects.Spawn(MoneyHard(500), 1, true);
    BonusReward bonus;
    fixture.effects.Spawn(&bonus);
    fixture.effects.Spawn(nullptr);
    fixture.Frames(5);
    EXPECT_TRUE(fixture.canvasObject.Children().empty());
}

TEST(RewardUIEffects, ABurstStopsWithItsScreenWhileTheIconsInFlightFinish) {
    Effects fixture;
    // At 10 a second the 15 icons need about 1.5 s. After 0.25 s the burst is still under way and
    // no icon has finished its 0.5 s flight, so the count covers each one made so far.
    fixture.effects.rewardEffects[0].trailParticle.spawnRatio = 10;
    fixture.effects.Spawn(MoneyParam(test::ParamsUiWorld::Id("MoneySoft"), 1000), 1, false);
    fixture.RunFor(0.25);
    const size_t flying = fixture.Made("Icon").size();
    ASSERT_GT(flying, 0u);
    ASSERT_LT(flying, 15u);
    // The effects component goes with its owner, but the canvas is another object and keeps the
    // icons. The fixture's owner and effects references must not be used after this.
    fixture.world.Destroy(fixture.owner);
    fixture.RunFor(3);
    EXPECT_TRUE(fixture.Made("Icon").empty());
    EXPECT_EQ(fixture.Made("Landing").size(), flying) << "no icon was made after the screen went";
}

}  // namespace
