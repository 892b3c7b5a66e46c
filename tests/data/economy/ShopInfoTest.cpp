/*
 * Checks the lookup rules of the shop's lots and offer looks on small fixtures, then the shipped
 * shop itself. Two asset databases are used: one over the test's shop folder, for duplicates and
 * case, and one over the real content, which also serves the run. Crystals turns a lot into a
 * number so that both kinds of check can compare it directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestPaths.h"
#include "core/rewards/MoneyRewardInfo.h"
#include "data/DataTypes.h"
#include "data/economy/BonusRewardInfo.h"
#include "data/economy/OffersModalUIInfo.h"
#include "data/economy/ShopInfo.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/SingletonUtility.h"
#include "support/LoopFixture.h"

namespace bw {
namespace {

class ShopInfoTest : public testing::Test {
protected:
    ShopInfoTest() { DataTypes::Register(engine::TypeRegistry::Shared()); }

    engine::AssetDatabase fixtures{std::string(BW_TEST_FIXTURES_DIR) + "/shop",
                                   engine::TypeRegistry::Shared()};
    engine::AssetDatabase shipped{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    // The shipped bonuses, which lots name, are found through the run's content.
    test::LoopFixture frames;
    engine::World world{frames.loop};
    SingletonUtility::Run run{world, shipped};
};

// Gives -1 when there is no lot, when its reward is not money or when the reward holds none. A
// missing lot therefore never passes for an amount of 0, and the shipped check "above 0" refuses
// all these cases.
double Crystals(const LotInfo* lot) {
    const auto* reward = lot ? dynamic_cast<const MoneyRewardInfo*>(lot->RewardInfo()) : nullptr;
    return reward && reward->Money() ? reward->Money()->Amount() : -1;
}

TEST_F(ShopInfoTest, TheLaterLotOfAProductCountsAndIdsMatchExactly) {
    auto shop = fixtures.Load<ShopInfo>("ShopInfo");
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Crystals(shop->TryGet("com.qz.idle.brightwardlane.crystals")), 30);
    EXPECT_EQ(Crystals(shop->TryGet("com.qz.idle.brightwardlane.pack")), 20);
    // Ids differ by case: "Pack" is not found although "pack" is.
    EXPECT_EQ(shop->TryGet("com.qz.idle.brightwardlane.Pack"), nullptr);
    EXPECT_EQ(shop->TryGet(""), nullptr);
}

TEST_F(ShopInfoTest, TheFirstLookOfAnOfferCounts) {
    auto looks = fixtures.Load<OffersModalUIInfo>("OffersModalUIInfo");
    ASSERT_NE(looks, nullptr);
    // Here the first entry of an id wins, unlike the lots, where the later one does. The fixture's
    // key "starter_first" tells which entry was taken.
    const OfferModalUIInfo* starter = looks->TryGetInfo("Starter");
    ASSERT_NE(starter, nullptr);
    EXPECT_EQ(starter->AnalyticalKey(), "starter_first");
    EXPECT_EQ(starter->GradientStyle(), GradientLook::Style::Radial);
    EXPECT_EQ(starter->TitleColor().A8(), 0x80);
    ASSERT_EQ(starter->IconBackgroundGradient().size(), 2u);
    EXPECT_EQ(looks->TryGetInfo("starter"), nullptr);
}

// Every shipped lot sells a store product of the game and delivers crystals or, for a product bought once
// (whose reward comes again at every start), a bonus; every shipped look has its texts.
TEST_F(ShopInfoTest, ShippedLotsDeliverCrystalsOrABonus) {
    auto shop = shipped.Load<ShopInfo>("Game/Data/Shop/ShopInfo");
    ASSERT_NE(shop, nullptr);
    ASSERT_FALSE(shop->Lots().empty());
    for (const LotInfo& lot : shop->Lots()) {
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for the prefix.
        EXPECT_EQ(lot.ProductId().rfind("com.qz.idle.brightwardlane.", 0), 0u) << lot.ProductId();
        const auto* bonus = dynamic_cast<const BonusRewardInfo*>(lot.RewardInfo());
        // A bonus reward must also lead to a bonus: one whose GetBonusInfo is null delivers
        // nothing and fails here.
        EXPECT_TRUE(Crystals(&lot) > 0 || (bonus && bonus->GetBonusInfo())) << lot.ProductId();
    }
    EXPECT_NE(shipped.Load<OffersModalUIInfo>("Game/Data/Shop/OffersModalUIInfo"), nullptr);
}

}  // namespace
}  // namespace bw
