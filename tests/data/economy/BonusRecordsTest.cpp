/*
 * Checks the slot that stores a player's bonuses and the texts that bonuses and their rewards
 * show. Bonuses are looked up by name in the content, wrapped in descriptors and put through a
 * BonusesSlot, whose events and JSON form are then compared. The rendering test calls Format with
 * and without a title template, and with a colour or an empty string as the second argument.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/trade/TradeTypes.h"
#include "data/economy/BonusKinds.h"
#include "data/economy/BonusRewardInfo.h"
#include "data/economy/BonusTypes.h"
#include "data/economy/Bonuses.h"
#include "data/economy/BonusesSlot.h"
#include "data/modules/ModulesFixture.h"
#include "data/units/UnitTypes.h"
#include "engine/text/CompositeFormat.h"
#include "foundation/persistence/JsonSlotSerializer.h"

namespace bw {
namespace {

class BonusRecordsTest : public test::ModulesFixture {
protected:
    BonusRecordsTest() {
        TradeTypes::Register(engine::TypeRegistry::Shared());
        UnitTypes::Register(engine::TypeRegistry::Shared());
        BonusTypes::Register(engine::TypeRegistry::Shared());
    }

    // Finds a bonus by name and casts it to the wanted kind. The cast is to a reference, so a
    // bonus of another kind throws std::bad_cast instead of giving null.
    template <class T = Bonus>
    const T& Named(const char* name) {
        const Bonus* bonus = nullptr;
        EXPECT_TRUE(Bonuses::TryGet(name, bonus)) << name;
        return dynamic_cast<const T&>(*bonus);
    }

    BonusesSlot slot;
    JsonSlotSerializer serializer{"security", SlotCipher::Block{}};
};

TEST_F(BonusRecordsTest, TheSlotAddsABonusOnceAndKeepsANameOfNoBonus) {
    std::vector<std::string> added;
    const auto listening =
        slot.OnBonusAdded.Subscribe([&](const BonusDescriptor& bonus) { added.push_back(bonus.ToString()); });
    EXPECT_TRUE(slot.TryAddBonus({&Named("Income")}));
    // Clears the mark left by the successful add, so that IsDirty below tells only of the two
    // refused ones: a duplicate and a descriptor of no bonus.
    slot.UnsetDirty(0);
    EXPECT_FALSE(slot.TryAddBonus({&Named("Income")}));
    EXPECT_FALSE(slot.TryAddBonus({}));
    EXPECT_FALSE(slot.IsDirty(0));
    EXPECT_EQ(added, std::vector<std::string>{"Income"});

    BonusesSlot loaded;
    // The text is plain JSON with one name in another case, one that no bonus has and one exact.
    // All three must keep their places, as the checks go by index.
    ASSERT_TRUE(
        serializer.Deserialize(R"({"#": 0, "bonuses": ["bank", "Vanished", "Income"]})", loaded, false));
    const std::vector<BonusDescriptor> bonuses = loaded.Bonuses();
    ASSERT_EQ(bonuses.size(), 3u);
    EXPECT_EQ(bonuses[0].Id, &Named("Bank")) << "names match as identifiers do";
    EXPECT_EQ(bonuses[1].Id, nullptr) << "a name of no bonus is a descriptor of none";
    EXPECT_EQ(bonuses[2], BonusDescriptor{&Named("Income")});
    std::string written;
    serializer.Serialize(loaded, written, false);
    EXPECT_NE(written.find("Vanished"), std::string::npos) << "and is written back";

    std::vector<std::string> removed;
    const auto removing = loaded.OnBonusRemoved.Subscribe(
        [&](const BonusDescriptor& bonus) { removed.push_back(bonus.ToString()); });
    loaded.RemoveBonus({&Named("Income")});
    // The second removal finds nothing and must raise no event. Two descriptors stay: the bank and
    // the one of no bonus.
    loaded.RemoveBonus({&Named("Income")});
    EXPECT_EQ(removed, std::vector<std::string>{"Income"});
    EXPECT_EQ(loaded.Bonuses().size(), 2u);
}

TEST_F(BonusRecordsTest, KindsRenderTheirValues) {
    EXPECT_EQ(Named<BankBonus>("HalfBank").Duration(), engine::TimeSpan::FromSeconds(5400));
    EXPECT_EQ(Named("Income").ToLocalizationId(), "bonus_income");
    EXPECT_EQ(Named("Income").ShortTitleId(), "bonus_income_short");
    EXPECT_EQ(Named("Income").ToLocalizationDescriptionId(), "bonus_income_desc");

    const engine::Color red = engine::Color::FromBytes(255, 0, 0);
    // Percentages are shown in the player's culture.
    const std::string half = engine::CompositeFormat::Format("{0:P0}", 0.5);
    // The expected percentages come from the same formatter the bonuses are checked against, so
    // the test does not depend on how the culture writes them.
    const std::string lessHalf = engine::CompositeFormat::Format("{0:P0}", -0.5);
    EXPECT_EQ(Named("Income").Format(std::nullopt, std::string_view()),
              "<sprite name=\"money_soft\"> +" + half);
    // The {0} of the template gives way to the icon and the value, and the colour tag stands
    // between them, so the icon stays outside the colour. Without a template only icon and value
    // are given.
    EXPECT_EQ(Named("Income").Format(std::string_view("Income{0}"), red),
              "Income<sprite name=\"money_soft\"><color=#FF0000> +" + half);
    EXPECT_EQ(Named("Bank").Format(std::nullopt, std::string_view()),
              "<sprite name=\"time\" tint=1> +2hours offline");
    EXPECT_EQ(Named("QuickBuild").Format(std::string_view("ignored"), std::string_view()), lessHalf);
    // QuickBuild has no colour form: {0} becomes empty and just "Build" is left. With a string as
    // the second argument, the line above, the template is passed over and the bare value
    // returned.
    EXPECT_EQ(Named("QuickBuild").Format(std::string_view("Build{0}"), red), "Build");
    EXPECT_EQ(Named("MoreBeds").Format(std::string_view("{0}"), red), "") << "no colour form";
    EXPECT_EQ(Named("NoAds").Format(std::string_view("No ads"), red), "No ads");

    EXPECT_EQ(BonusRewardInfo().GetTitle(), "null");
    EXPECT_EQ(BonusRewardInfo().GetDescription(), "null");
    const BonusRewardInfo reward(&Named("Income"));
    // The reward shows its bonus in the form without a title, the same text as
    // Format(std::nullopt, "") gives.
    EXPECT_EQ(reward.GetBonus(), "<sprite name=\"money_soft\"> +" + half);
    EXPECT_EQ(reward.GetSummary(), reward.GetTitle());
}

}  // namespace
}  // namespace bw
