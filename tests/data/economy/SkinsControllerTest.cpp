/*
 * Checks how skins are owned, selected, drawn from chests and given as quest rewards, using the
 * shipped skins and chests. SkinsController works over a SkinsSlot, which holds what the player
 * owns, and a SkinsInfo, which lists what exists; what is in the second and not in the first is
 * locked. Chests and rewards draw from the locked skins and end in an unlocking. The chest tests
 * add a wallet and a trade, the reward test a container that couples reward infos with their
 * controllers. Refusals are checked through the captured log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "core/messages/StrictMessenger.h"
#include "core/rewards/RewardMessage.h"
#include "core/rewards/RewardsController.h"
#include "core/trade/MoneyAds.h"
#include "core/trade/MoneyHard.h"
#include "core/trade/TradeFixture.h"
#include "core/trade/TradeInfo.h"
#include "core/trade/TradeSlot.h"
#include "data/DataTypes.h"
#include "data/economy/ChestsInfo.h"
#include "data/economy/SkinReward.h"
#include "data/economy/SkinsController.h"
#include "data/economy/SkinsInfo.h"
#include "data/economy/SkinsSlot.h"
#include "data/quests/QuestInfoFactory.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/log/ScopedCapture.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/SingletonUtility.h"
#include "support/LocalizationFixture.h"
#include "support/LoopFixture.h"

namespace bw {
namespace {

// The skins the game ships: Doctors Classic (common, initial), Surgeon (rare), Golden (epic); Guards Classic
// (common, initial), Night (common), Riot (rare); Cleaners Classic (common, initial), Spring (common),
// Tuxedo (epic); Chefs Classic (common, initial), Bistro (rare). Small chest: common 0.75, rare 0.25; big
// chest: rare 0.7, epic 0.3.
class SkinsControllerTest : public testing::Test {
protected:
    // The types are registered before the two loads, which need them to build the assets.
    SkinsControllerTest() {
        DataTypes::Register(engine::TypeRegistry::Shared());
        skins = assets.Load<SkinsInfo>("Game/Data/Skins/SkinsInfo");
        chests = assets.Load<ChestsInfo>("Game/Data/Skins/ChestsInfo");
    }

    // The id must be one of the shipped skins. The reference points into the loaded SkinsInfo, so
    // its address can be compared with the pointers the controller returns.
    const SkinInfo& Skin(const std::string& id) const {
        const auto& all = skins->All();
        auto found = std::find_if(all.begin(), all.end(), [&id](const SkinInfo* s) { return s->Id() == id; });
        EXPECT_NE(found, all.end()) << id;
        return **found;
    }
    // Goes from the name to the ChestId and from there to the chest, since ChestsInfo is asked by
    // id object and not by text.
    const BaseChestInfo& Chest(const char* name) const {
        const ChestId* id = nullptr;
        EXPECT_TRUE(ChestsIds::TryGet(name, id)) << name;
        const BaseChestInfo* chest = chests->TryGetInfo(id);
        EXPECT_NE(chest, nullptr) << name;
        return *chest;
    }
    // Turns skins into their ids, so that a failed comparison prints names and not addresses.
    static std::vector<std::string> Ids(const std::vector<const SkinInfo*>& list) {
        std::vector<std::string> ids;
        for (const SkinInfo* skin : list) ids.push_back(skin->Id());
        return ids;
    }

    test::LoopFixture frames;
    engine::World world{frames.loop};
    engine::AssetDatabase assets{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    SingletonUtility::Run run{world, assets};
    engine::ScopedCapture log;
    std::shared_ptr<SkinsInfo> skins;
    std::shared_ptr<ChestsInfo> chests;
    SkinsSlot slot;
};

TEST_F(SkinsControllerTest, InitialSkinsAreOwnedSelectedAndAnOwnedSkinKeepsItsState) {
    // Both guards are owned but unselected before the controller exists. Its constructor then adds
    // the initial skins as selected, and must leave GuardsClassic, which is initial too, as it was
    // found.
    slot.TryOwn("GuardsNight", false);
    slot.TryOwn("GuardsClassic", false);
    SkinsController controller(slot, *skins);

    EXPECT_FALSE(slot.OwnedSkins.Get("GuardsClassic")->IsSelected());
    EXPECT_TRUE(slot.OwnedSkins.Get("DoctorsClassic")->IsSelected());
    // Owning a skin again is refused, and the false passed here must not deselect it.
    EXPECT_FALSE(slot.TryOwn("DoctorsClassic", false));
    EXPECT_TRUE(slot.OwnedSkins.Get("DoctorsClassic")->IsSelected());

    const UnitsGroup* guards = Skin("GuardsNight").Group();
    // Classic and Night are owned, which makes 2 and leaves Riot as the group's locked skin. None
    // of them is selected, so the group has no current skin.
    EXPECT_EQ(controller.GetGroupUnlockCount(guards), 2);
    EXPECT_EQ(controller.GetGroupUnlockCount(nullptr), 0);
    EXPECT_EQ(controller.TryGetGroupSkin(guards), nullptr);
    // The group is taken from a skin that is not owned; the answer is still the group's selected
    // one.
    EXPECT_EQ(controller.TryGetGroupSkin(Skin("DoctorsGolden").Group()), &Skin("DoctorsClassic"));
    EXPECT_EQ(Ids(controller.GetLockedSkins(guards)), std::vector<std::string>{"GuardsRiot"});
}

TEST_F(SkinsControllerTest, UnlockingCountsOnceAndSelectingDeselectsTheGroupsSkinFirst) {
    SkinsController controller(slot, *skins);
    std::vector<std::string> events;
    auto unlocked =
        controller.OnUnlockedSkin.Subscribe([&](const SkinInfo& s) { events.push_back("+" + s.Id()); });
    auto deselected =
        controller.OnDeselectedSkin.Subscribe([&](const SkinInfo& s) { events.push_back("-" + s.Id()); });
    auto selected =
        controller.OnSelectedSkin.Subscribe([&](const SkinInfo& s) { events.push_back("*" + s.Id()); });

    EXPECT_TRUE(controller.TryUnlockSkin(Skin("DoctorsSurgeon")));
    // The second unlocking fails with a logged error and adds no event. The count stays 2: the
    // initial Classic and Surgeon.
    EXPECT_FALSE(controller.TryUnlockSkin(Skin("DoctorsSurgeon")));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Skin DoctorsSurgeon already unlocked or not found"));
    EXPECT_EQ(controller.GetGroupUnlockCount(Skin("DoctorsSurgeon").Group()), 2);

    // Selecting first reports the group's old skin as deselected and then the new one as selected,
    // so a listener can remove the old look before it puts on the new.
    controller.SelectedSkin(Skin("DoctorsSurgeon"));
    controller.SelectedSkin(Skin("DoctorsGolden"));  // not owned: only the deselection
    EXPECT_EQ(events, (std::vector<std::string>{"+DoctorsSurgeon", "-DoctorsClassic", "*DoctorsSurgeon",
                                                "-DoctorsSurgeon"}));
    // The deselection held although Golden could not be selected, so the doctors are left without
    // a skin.
    EXPECT_EQ(controller.TryGetGroupSkin(Skin("DoctorsGolden").Group()), nullptr);
    EXPECT_FALSE(controller.CheckIsUnLockedAllSkins());
}

TEST_F(SkinsControllerTest, SkinsAreGroupedInTheGroupsOrder) {
    SkinsController controller(slot, *skins);
    std::vector<std::string> groups;
    for (const auto& [group, list] : controller.GetSkins()) groups.push_back(group->Name());
    // Groups below Staff before it, unrelated ones by name.
    EXPECT_EQ(groups, (std::vector<std::string>{"Chefs", "Cleaners", "Doctors", "Guards"}));
}

// Whatever the draw, a chest gives a locked skin of the rarity the table names.
TEST_F(SkinsControllerTest, ChestsGiveLockedSkinsByRarity) {
    struct Case {
        const char* chest;
        std::vector<const char*> owned;
        std::vector<std::string> given;  // the skins the chest may give
    };
    const std::vector<Case> cases = {
        // Every common drawn and every rare drawn give a locked skin of their own rarity.
        {"SmallChest", {}, {"GuardsNight", "CleanersSpring", "DoctorsSurgeon", "GuardsRiot", "ChefsBistro"}},
        // No common left: the first rarity's neighbour is the second.
        {"SmallChest", {"GuardsNight", "CleanersSpring"}, {"DoctorsSurgeon", "GuardsRiot", "ChefsBistro"}},
        // No epic left: an epic draw gives a rare.
        {"BigChest", {"DoctorsGolden", "CleanersTuxedo"}, {"DoctorsSurgeon", "GuardsRiot", "ChefsBistro"}},
        // No rare and no epic: both draws end on common, the rare by its neighbour, the epic by what is left.
        {"BigChest",
         {"DoctorsSurgeon", "GuardsRiot", "ChefsBistro", "DoctorsGolden", "CleanersTuxedo"},
         {"GuardsNight", "CleanersSpring"}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // A new slot for each case, as the skins unlocked for one would otherwise be missing from
        // the next.
        SkinsSlot fresh;
        SkinsController controller(fresh, *skins);
        for (const char* id : cases[i].owned) ASSERT_TRUE(controller.TryUnlockSkin(Skin(id)));
        // A fixed seed per case makes the draws repeatable.
        engine::Random::Seed(1234 + i);
        std::vector<std::string> seen;
        // Enough draws to meet every possible skin. The rarest here come from the small chest with
        // nothing owned: rare has 0.25 and three skins, so an even pick gives each about 1/12, or
        // some 16 of 200 draws.
        for (int draw = 0; draw < 200; ++draw) {
            const SkinInfo* skin = controller.TryGetRandomReward(Chest(cases[i].chest).RewardsInfo());
            ASSERT_NE(skin, nullptr);
            // A draw only picks and unlocks nothing, so the set of locked skins is the same for
            // all 200 draws.
            EXPECT_FALSE(controller.IsUnlockedSkins(*skin));
            if (std::find(seen.begin(), seen.end(), skin->Id()) == seen.end()) seen.push_back(skin->Id());
        }
        std::sort(seen.begin(), seen.end());
        std::vector<std::string> expected = cases[i].given;
        std::sort(expected.begin(), expected.end());
        // Equality of the sorted lists works both ways: no skin outside the expected ones was
        // drawn, and none of them was missed.
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(SkinsControllerTest, AChestWithNothingLeftIsNotSoldAndAnOpenedOneUnlocksItsSkin) {
    test::TradeRecords records;
    std::unique_ptr<TradeSlot> wallet = records.Fresh();
    TradeInfo info;
    test::TradeScope trade(info, *wallet);
    // With 100 in the wallet the big chest leaves 10, so its shipped price is 90. A change of that
    // price in the content changes the number expected below.
    wallet->GetMoney("Hard").SetValue(100);
    SkinsController controller(slot, *skins);

    std::vector<std::string> opened;
    const auto record = [&opened](const SkinInfo& skin) { opened.push_back(skin.Id()); };
    ASSERT_TRUE(controller.TryOpenChest(Chest("BigChest"), trade.Trade(), record));
    // Stops the test if the callback did not run exactly once, because opened[0] is read next.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(controller.IsUnlockedSkins(Skin(opened[0])));
    EXPECT_EQ(wallet->GetMoney("Hard").Value(), 10);

    for (const SkinInfo* locked : controller.GetLockedSkins()) ASSERT_TRUE(controller.TryUnlockSkin(*locked));
    EXPECT_TRUE(controller.CheckIsUnLockedAllSkins());
    // Filled up again, so that an unchanged 100 afterwards shows that the refused chest took no
    // money.
    wallet->GetMoney("Hard").SetValue(100);
    EXPECT_FALSE(controller.TryOpenChest(Chest("SmallChest"), trade.Trade(), record));
    EXPECT_EQ(wallet->GetMoney("Hard").Value(), 100);
    EXPECT_EQ(controller.TryGetRandomReward(Chest("SmallChest").RewardsInfo()), nullptr);
}

// A paid chest with no skin left to give unlocks nothing and gives a game-currency price back once; a real
// money price cannot be given back, and is only logged.
TEST_F(SkinsControllerTest, APaidChestWithNothingLeftGivesItsGameCurrencyPriceBackOnce) {
    test::TradeRecords records;
    std::unique_ptr<TradeSlot> wallet = records.Fresh();
    TradeInfo info;
    test::TradeScope trade(info, *wallet);
    wallet->GetMoney("Hard").SetValue(5);
    SkinsController controller(slot, *skins);
    int opened = 0;
    const auto record = [&opened](const SkinInfo&) { ++opened; };

    const MoneyHard price(30);
    // The price is only handed over here, not charged: the wallet holds 5, less than the 30, and
    // still has 5 after the delivery. The payment belongs to an earlier step.
    ASSERT_TRUE(controller.DeliverPaidChest(Chest("SmallChest"), trade.Trade(), &price, record));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(wallet->GetMoney("Hard").Value(), 5) << "a delivered chest gives nothing back";

    for (const SkinInfo* locked : controller.GetLockedSkins()) ASSERT_TRUE(controller.TryUnlockSkin(*locked));
    EXPECT_FALSE(controller.DeliverPaidChest(Chest("SmallChest"), trade.Trade(), &price, record));
    EXPECT_EQ(opened, 1);
    // The 5 that were there and the 30 given back.
    EXPECT_EQ(wallet->GetMoney("Hard").Value(), 35);
    EXPECT_EQ(log->Count(engine::LogLevel::Error,
                         "Chest SmallChest has no skin left to give; its price is given back"),
              1u);
    const MoneyAds video;
    EXPECT_FALSE(controller.DeliverPaidChest(Chest("SmallChest"), trade.Trade(), &video, record));
    // A null price is treated like the video: no money moves and the same error is logged, which
    // makes the two entries counted below.
    EXPECT_FALSE(controller.DeliverPaidChest(Chest("SmallChest"), trade.Trade(), nullptr, record));
    EXPECT_EQ(wallet->GetMoney("Hard").Value(), 35);
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "cannot be given back"), 2u);
}

TEST_F(SkinsControllerTest, ChestOddsAreDescribedAsGuaranteedOrAsADropChance) {
    test::LocalizationFixture texts;
    texts.StartGeneral(
        "key\tEnglish\tRussian\ncommon\tCommon\tОбычный\nrare\tRare\tРедкий\n"
        "epic\tEpic\tЭпический\nguaranteed\tSure\tТочно\nskin_drop_chance\tChance {0}%\tШанс {0}%\n");
    // The cast to a reference throws if the chest is of another kind, so no null check is needed.
    const auto& small = dynamic_cast<const SkinChestInfo&>(Chest("SmallChest"));
    using Description = std::vector<std::pair<std::string, std::string>>;
    // The chances 0.75 and 0.25 are shown as whole percentages in the {0} of the drop chance text,
    // paired with the translated name of the rarity.
    EXPECT_EQ(small.GetRewardsDescription(), (Description{{"Common", "Chance 75%"}, {"Rare", "Chance 25%"}}));
    // The analytics key is the chest's name in lower case.
    EXPECT_EQ(small.GetAnalyticKey(), "smallchest");
    const auto& big = dynamic_cast<const SkinChestInfo&>(Chest("BigChest"));
    EXPECT_EQ(big.GetRewardsDescription(), (Description{{"Rare", "Chance 70%"}, {"Epic", "Chance 30%"}}))
        << "in the order of the chest's outcomes, not of the names";
}

// A quest's "Skin" reward, delivered as every reward is: it unlocks the named skin, or with "-1" the first
// locked one; once every skin is owned it delivers nothing and says so.
TEST_F(SkinsControllerTest, ASkinRewardOfAQuestUnlocksItsSkinAndNothingOnceAllAreOwned) {
    SkinsController controller(slot, *skins);
    engine::ContainerBuilder builder;
    // The container is given the test's own controller, so that the skins unlocked by a reward can
    // be seen on it. It is declared before the container and therefore outlives it.
    builder.RegisterInstance(controller);
    builder.Register<StrictMessenger<RewardMessage>>()
        .As<IMessageSender<RewardMessage>, IMessageConsumer<RewardMessage>>();
    // The couplings must be registered before Build; through them Resolve finds the controller
    // that fits a reward info.
    CoupleFactory<IRewardInfo, IRewardController>::RegisterCoupleFactory(builder);
    const std::unique_ptr<engine::Container> container = builder.Build("skins");
    RewardsController rewards(*container);
    const auto reward = [&](const std::string& id) {
        std::shared_ptr<IRewardInfo> info;
        EXPECT_TRUE(QuestInfoFactory::TryParseAndCreate("Skin", id, info)) << id;
        EXPECT_NE(dynamic_cast<SkinRewardInfo*>(info.get()), nullptr) << id;
        // The parser creates the info without its dependencies. They are injected here, before the
        // title is asked for or the reward resolved.
        if (auto* injectable = dynamic_cast<engine::IInjectable*>(info.get())) container->Inject(*injectable);
        return info;
    };

    const auto riot = reward("GuardsRiot");
    EXPECT_EQ(riot->GetTitle(), Skin("GuardsRiot").GetTitle());
    // Resolve only creates the deliverer; the skin is unlocked by Deliver.
    auto deliverer = rewards.Resolve(riot);
    ASSERT_NE(deliverer, nullptr);
    deliverer->Deliver();
    EXPECT_TRUE(controller.IsUnlockedSkins(Skin("GuardsRiot")));
    EXPECT_EQ(riot->GetTitle(), "") << "no locked skin of that id any more";

    const auto first = reward("-1");
    // Noted before the delivery, because afterwards the front of the list is another skin.
    const SkinInfo* locked = controller.GetLockedSkins().front();
    // With "-1" the skin is chosen at delivery and not when the reward is created, so the same
    // info unlocks another skin each time. The loop below relies on this: it ends because each
    // pass leaves one locked skin fewer.
    rewards.Resolve(first)->Deliver();
    EXPECT_TRUE(controller.IsUnlockedSkins(*locked));
    while (!controller.CheckIsUnLockedAllSkins()) rewards.Resolve(first)->Deliver();
    // Checked before the extra delivery, so the single error counted afterwards can come only from
    // the one made with nothing left.
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "Not found skins"));
    rewards.Resolve(first)->Deliver();
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "Not found skins"), 1u);
    EXPECT_EQ(first->GetTitle(), "");
}

}  // namespace
}  // namespace bw
