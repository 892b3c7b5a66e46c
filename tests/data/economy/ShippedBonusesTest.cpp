/*
 * Loads the game's own economy content and checks that its values can be used together. The
 * fixture registers the types the assets are made of and opens a run over the content folder,
 * through which Bonuses finds its instance; the gift, the multiplier and the style are loaded by
 * path. Loading errors are caught by a log capture that lives as long as the fixture.
 */
#include <gtest/gtest.h>

#include "TestPaths.h"
#include "core/trade/TradeTypes.h"
#include "data/economy/BonusKinds.h"
#include "data/economy/BonusTypes.h"
#include "data/economy/Bonuses.h"
#include "data/economy/GiftsInfo.h"
#include "data/economy/IncomeMultiplierInfo.h"
#include "data/modules/StyleInfo.h"
#include "data/params/ParamTypes.h"
#include "data/units/UnitTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/log/ScopedCapture.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/world/WorldObjectTypes.h"
#include "foundation/SingletonUtility.h"
#include "support/LoopFixture.h"

namespace bw {
namespace {

// The bonuses, the gift, the income multiplier and the style that the game ships in content/.
class ShippedBonusesTest : public testing::Test {
protected:
    // The body runs after the members are built but before a test loads anything by path, so the
    // types are known by then.
    ShippedBonusesTest() {
        ParamTypes::Register(engine::TypeRegistry::Shared());
        TradeTypes::Register(engine::TypeRegistry::Shared());
        UnitTypes::Register(engine::TypeRegistry::Shared());
        BonusTypes::Register(engine::TypeRegistry::Shared());
        // The style's highlights name the scene materials.
        engine::WorldObjectTypes::Register(engine::TypeRegistry::Shared());
    }

    test::LoopFixture frames;
    engine::World world{frames.loop};
    engine::AssetDatabase assets{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    SingletonUtility::Run run{world, assets};
    // Declared last, so it captures what is logged once the world, the assets and the run stand.
    engine::ScopedCapture log;
};

TEST_F(ShippedBonusesTest, EveryBonusLoadsAndTheListsNameListedBonuses) {
    ASSERT_FALSE(Bonuses::All().empty());
    const Bonuses& bonuses = *Bonuses::Instance();
    for (const auto* list : {&bonuses.PermanentBonuses(), &bonuses.ManagersPermanentBonuses(),
                             &bonuses.BankPermanentBonuses()}) {
        EXPECT_FALSE(list->empty());
        for (const Bonus* bonus : *list) {
            const Bonus* listed = nullptr;
            // The lookup must return the very same object, not just one of that name: the lists
            // and the name index have to share their bonuses.
            EXPECT_TRUE(Bonuses::TryGet(bonus->Name(), listed) && listed == bonus) << bonus->Name();
        }
    }
    for (const Bonus* bonus : bonuses.BankPermanentBonuses())
        EXPECT_NE(dynamic_cast<const BankBonus*>(bonus), nullptr);
    // Counted at the end, so that it covers the loading and all the lookups above.
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
}

TEST_F(ShippedBonusesTest, TheGiftMultiplierAndStyleHoldUsableValues) {
    const auto gifts = assets.Load<GiftsInfo>("Game/Data/Gift/GiftsInfo");
    ASSERT_NE(gifts, nullptr);
    float probabilities = 0;
    for (const GiftInfo& gift : gifts->Gifts()) {
        probabilities += gift.Probability();
        EXPECT_GT(gift.Multiplier().Min(), 0);
        EXPECT_LE(gift.Multiplier().Min(), gift.Multiplier().Max());
    }
    // The chances are summed as floats, so the sum is compared with a tolerance for rounding. A
    // gift added to the content has to take its share from the others to keep the sum at 1.
    EXPECT_FLOAT_EQ(probabilities, 1);
    EXPECT_GT(gifts->AvailabilityInterval().TotalSeconds(), 0);

    const auto multiplier =
        assets.Load<IncomeMultiplierInfo>("Game/Data/IncomeMultiplier/IncomeMultiplierInfo");
    ASSERT_NE(multiplier, nullptr);
    EXPECT_GT(multiplier->DurationPart().TotalSeconds(), 0);
    // One part may be as long as the whole base duration, but not longer.
    EXPECT_LE(multiplier->DurationPart(), multiplier->DurationBase());
    EXPECT_GT(multiplier->Multiplier(), 1) << "a bought multiplier raises the income";

    const auto style = assets.Load<StyleInfo>("Game/Data/StyleInfo");
    ASSERT_NE(style, nullptr);
    EXPECT_NE(style->positiveTextColor, style->negativeTextColor);
    EXPECT_GT(style->durationShow, 0);
}

}  // namespace
}  // namespace bw
