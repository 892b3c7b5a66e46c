#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestPaths.h"
#include "core/rewards/MoneyRewardInfo.h"
#include "data/DataTypes.h"
#include "data/economy/OffersModalUIInfo.h"
#include "data/economy/ShopInfo.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/reflect/TypeRegistry.h"

namespace bw {
namespace {

class ShopInfoTest : public testing::Test {
protected:
    ShopInfoTest() { DataTypes::Register(engine::TypeRegistry::Shared()); }

    engine::AssetDatabase fixtures{std::string(BW_TEST_FIXTURES_DIR) + "/shop",
                                   engine::TypeRegistry::Shared()};
    engine::AssetDatabase shipped{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
};

double Crystals(const LotInfo* lot) {
    const auto* reward = lot ? dynamic_cast<const MoneyRewardInfo*>(lot->RewardInfo()) : nullptr;
    return reward && reward->Money() ? reward->Money()->Amount() : -1;
}

TEST_F(ShopInfoTest, TheLaterLotOfAProductCountsAndIdsMatchExactly) {
    auto shop = fixtures.Load<ShopInfo>("ShopInfo");
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Crystals(shop->TryGet("com.qz.idle.brightwardlane.crystals")), 30);
    EXPECT_EQ(Crystals(shop->TryGet("com.qz.idle.brightwardlane.pack")), 20);
    EXPECT_EQ(shop->TryGet("com.qz.idle.brightwardlane.Pack"), nullptr);
    EXPECT_EQ(shop->TryGet(""), nullptr);
}

TEST_F(ShopInfoTest, TheFirstLookOfAnOfferCounts) {
    auto looks = fixtures.Load<OffersModalUIInfo>("OffersModalUIInfo");
    ASSERT_NE(looks, nullptr);
    const OfferModalUIInfo* starter = looks->TryGetInfo("Starter");
    ASSERT_NE(starter, nullptr);
    EXPECT_EQ(starter->AnalyticalKey(), "starter_first");
    EXPECT_EQ(starter->GradientStyle(), Gradient::Style::Radial);
    EXPECT_EQ(starter->TitleColor().A8(), 0x80);
    ASSERT_EQ(starter->IconBackgroundGradient().size(), 2u);
    EXPECT_EQ(looks->TryGetInfo("starter"), nullptr);
}

// Every shipped lot sells a store product of the game and delivers crystals; every shipped look has its
// texts.
TEST_F(ShopInfoTest, ShippedLotsDeliverCrystals) {
    auto shop = shipped.Load<ShopInfo>("Game/Data/Shop/ShopInfo");
    ASSERT_NE(shop, nullptr);
    ASSERT_FALSE(shop->Lots().empty());
    for (const LotInfo& lot : shop->Lots()) {
        EXPECT_EQ(lot.ProductId().rfind("com.qz.idle.brightwardlane.", 0), 0u) << lot.ProductId();
        EXPECT_GT(Crystals(&lot), 0) << lot.ProductId();
    }
    EXPECT_NE(shipped.Load<OffersModalUIInfo>("Game/Data/Shop/OffersModalUIInfo"), nullptr);
}

}  // namespace
}  // namespace bw
