#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "data/locations/LocationSlot.h"
#include "data/modules/ModuleId.h"
#include "data/modules/ModuleInfo.h"
#include "data/params/ParamIds.h"
#include "data/params/ParamsInfo.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/objects/World.h"
#include "foundation/SingletonUtility.h"
#include "logic/modules/ModuleController.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "support/LoopFixture.h"
#include "ui/GameTypes.h"
#include "ui/clinic/ModuleConstructionModal.h"
#include "ui/clinic/ModuleToggle.h"
#include "ui/clinic/ModuleUpgradeModal.h"
#include "ui/clinic/QuarterModal.h"

namespace bw {
namespace {

// A room with parts made by hand: each part a module kind with its prices per grade, placed in the room's
// hierarchy, so that the listing sees only what the test gives it.
class ModuleListingTest : public testing::Test {
protected:
    struct Kinds {
        Kinds() { GameTypes::Register(engine::TypeRegistry::Shared()); }
    } kinds;

    ModuleListingTest() {
        locationObject.SetActive(false);
        locationView = &locationObject.AddComponent<LocationView>();
        room = &world.CreateObject("Room").AddComponent<ModuleView>();
    }

    // A part under `parent` (the room when none) whose grades cost the given soft money.
    ModuleView& Part(const ModuleId& kind, std::vector<double> prices, bool vip = false,
                     engine::SceneObject* parent = nullptr) {
        auto info = std::make_shared<ModuleInfo>(nullptr, &kind);
        info->SetVip(vip);
        for (double price : prices)
            info->AddGrade(ModuleGrade({}, {ParamEffect(ParamIds::MoneySoft(), false, -price)}, {}));
        auto& object = world.CreateObject("Part" + std::to_string(controllers.size()),
                                          parent ? parent : &room->Object());
        auto& view = object.AddComponent<ModuleView>();
        view.id = &kind;
        controllers.push_back(std::make_unique<ModuleController>(
            info, *params, nullptr, slot, nullptr,
            ModuleDescriptor(&kind, static_cast<int32_t>(controllers.size())), 0,
            std::span<const ParamId* const>(), nullptr, nullptr));
        view.Init(*locationView, *controllers.back());
        const char letter = &kind == &a ? 'A' : &kind == &b ? 'B' : &kind == &c ? 'C' : 'D';
        names[&view] = letter + std::to_string(names.size());
        return view;
    }
    std::string Listed(const RemotePremiumModulesInfo* premium = nullptr,
                       const std::vector<const ModuleId*>& ignore = {}) {
        std::string text;
        for (ModuleView* view : ModuleUpgradeModal::ListSubmodules(*room, ignore, premium))
            text += (text.empty() ? "" : " ") + names[view];
        return text;
    }

    test::LoopFixture frames;
    engine::World world{frames.loop};
    engine::AssetDatabase assets{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    SingletonUtility::Run run{world, assets};
    std::shared_ptr<ParamsInfo> params = assets.Load<ParamsInfo>("Game/Data/Params/ParamsInfo");
    LocationSlot slot;
    engine::SceneObject& locationObject = world.CreateObject("Location");
    LocationView* locationView = nullptr;
    ModuleView* room = nullptr;
    // Kinds compare by identity; their letters name the parts.
    ModuleId a, b, c, d;
    std::vector<std::unique_ptr<ModuleController>> controllers;
    std::map<const ModuleView*, std::string> names;
};

// Cheaper kinds first, each kind's parts by their own prices and then by their place in the room, the VIP
// parts last whatever they cost.
TEST_F(ModuleListingTest, PartsAreListedByKindPriceThenPlaceWithTheVipPartsLast) {
    Part(a, {100, 300});  // A0
    Part(b, {50, 80});    // B1
    Part(c, {10}, true);  // C2
    Part(a, {100, 200});  // A3: the cheaper second grade first
    Part(b, {50, 80});    // B4: the same prices, later in the room
    EXPECT_EQ(Listed(), "B1 B4 A3 A0 C2");
}

// A kind without grades has an infinite first-upgrade price: after the kinds of the same initial price. A
// single grade is its own first upgrade (the index is clamped).
TEST_F(ModuleListingTest, AKindWithoutGradesSortsAfterEqualInitialPrices) {
    Part(a, {});
    Part(b, {0});
    Part(c, {0, 5});
    EXPECT_EQ(Listed(), "B1 C2 A0");
    EXPECT_EQ(ModuleUpgradeModal::KeysOf(*room->Submodules()[1], *room).firstUpgradePrice, 0);
}

// The scene order breaks ties by a depth-first walk below the room: a part nested in the room's first child
// comes before the room's second child.
TEST_F(ModuleListingTest, TheRoomsHierarchyBreaksTies) {
    engine::SceneObject& left = world.CreateObject("Left", &room->Object());
    engine::SceneObject& right = world.CreateObject("Right", &room->Object());
    Part(a, {10}, false, &right);
    Part(a, {10}, false, &left);
    Part(a, {10}, false, &left);
    EXPECT_EQ(Listed(), "A1 A2 A0");
}

// Ignored kinds get no toggle; without the remote premium records every kind is listed.
TEST_F(ModuleListingTest, IgnoredKindsAreLeftOut) {
    Part(a, {10});
    Part(b, {20});
    Part(c, {30}, true);
    EXPECT_EQ(Listed(nullptr, {&a}), "B1 C2");
}

TEST(RoomScreenRules, TotalsLevelStylesAndConstructionTimes) {
    EXPECT_EQ(ModuleUpgradeModal::Total(-30, -10), (std::pair<double, double>(30, 40)));
    EXPECT_EQ(ModuleUpgradeModal::Total(30, 10), (std::pair<double, double>(30, 40)));
    using Level = ModuleToggle::LevelKind;
    struct Row {
        bool next, upgradable, owned, on;
        Level level;
    };
    for (const Row& row :
         {Row{false, true, true, true, Level::MaxUpgrade}, Row{true, true, true, false, Level::AvailableNext},
          Row{true, true, false, true, Level::AvailableFirst},
          Row{true, false, true, true, Level::Unavailable},
          Row{true, false, false, true, Level::UnavailableFirstSelected},
          Row{true, false, false, false, Level::UnavailableFirst}})
        EXPECT_EQ(ModuleToggle::LevelKindOf(row.next, row.upgradable, row.owned, row.on), row.level)
            << row.next << row.upgradable << row.owned << row.on;
    EXPECT_EQ(ModuleConstructionModal::FormatRemaining(86400), "1:00:00:00");
    EXPECT_EQ(ModuleConstructionModal::FormatRemaining(86399), "23:59:59");
    EXPECT_EQ(ModuleConstructionModal::FormatRemaining(3 * 86400 + 3661.7), "3:01:01:01");
    for (const auto& [remaining, crystals] : {std::pair{24.0f, 3}, {11.9f, 1}, {0.6f, 1}, {36.0f, 4}})
        EXPECT_EQ(ModuleConstructionModal::FinishPrice(remaining), crystals) << remaining;
}

// The quarter's balance bar, its guest groups' badges and the guards' stats after the next grade.
TEST(RoomScreenRules, TheQuartersBalanceBadgesAndStats) {
    EXPECT_EQ(QuarterModal::Balance(0, 0), 0.5) << "nobody: the bar at half";
    EXPECT_EQ(QuarterModal::Balance(30, 10), 0.75);
    struct Row {
        double guards, group, position;
    };
    for (const Row& row : {Row{30, 10, 0.25}, Row{0, 300, 0.9}, Row{100, 1, 0.1}})
        EXPECT_NEAR(QuarterModal::BadgePosition(row.guards, row.group, 0.5), row.position, 1e-9)
            << row.guards << " against " << row.group;
    EXPECT_EQ(QuarterModal::BadgePosition(0, 0, 0.3), 0.3)
        << "no damage on either side: the badge's own place";
    EXPECT_EQ(QuarterModal::BadgePosition(0, 0, 1.0), 0.9) << "clamped";
    EXPECT_EQ(QuarterModal::NextStat(12, 4, 6), 14);
    EXPECT_EQ(QuarterModal::NextStat(12, -4, 6), 14) << "the contribution counts by its size";
}

}  // namespace
}  // namespace bw
