#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/trade/MoneyFree.h"
#include "core/trade/MoneyHard.h"
#include "core/trade/TradeButton.h"
#include "core/trade/TradeSlot.h"
#include "data/economy/Bonuses.h"
#include "data/params/MoneyParam.h"
#include "data/params/ParamAccumulator.h"
#include "data/params/ParamIds.h"
#include "engine/assets/Template.h"
#include "framework/managers/CoupleFactory.h"
#include "logic/economy/BonusesController.h"
#include "logic/economy/IBonusController.h"
#include "logic/modules/ModuleController.h"
#include "scene/ModuleView.h"
#include "ui/clinic/ConstructionBonusUpdater.h"
#include "ui/clinic/ModuleConstructionModal.h"
#include "ui/clinic/ModuleToggle.h"
#include "ui/clinic/ModuleUpgradeModal.h"
#include "ui/clinic/RoomScreensFixture.h"
#include "ui/clinic/UpgradeModuleButton.h"
#include "ui/controls/TogglePlus.h"
#include "ui/modals/ModalArgument.h"
#include "ui/modals/ModalInfo.h"
#include "ui/shop/ShopModal.h"
#include "ui/shop/ShopModalOpener.h"

namespace bw {
namespace {

class RoomScreensTest : public test::RoomScreensFixture {};

// A tap on the built kitchen opens its upgrade screen on its first part, the stove it opens with; the player
// selects the fryer and buys it with the screen's button; the screen pays only for what it upgrades, and
// closing it gives the camera back.
TEST_F(RoomScreensTest, ABuiltKitchensPartsAreBoughtOnItsUpgradeScreen) {
    ModuleView& kitchen = Module("Kitchen");
    ASSERT_EQ(kitchen.Module()->LevelValue(), 1) << "the clinic opens with its kitchen";
    Money().SetValue(100000);
    kitchen.OnTap();
    frames.Frame();
    auto* upgrade = Top<ModuleUpgradeModal>();
    ASSERT_NE(upgrade, nullptr) << Errors();
    EXPECT_EQ(upgrade->RoomView(), &kitchen);
    const std::vector<ModuleToggle*> toggles = upgrade->SubmoduleToggles();
    ASSERT_EQ(toggles.size(), 2u);
    ModuleView* stove = toggles[0]->GetModuleView();
    ModuleView* fryer = toggles[1]->GetModuleView();
    EXPECT_EQ(stove, &Module("KitchenBurner"));
    EXPECT_EQ(upgrade->SelectedSubmodule().Value(), stove);
    EXPECT_TRUE(stove->IsHighlighted());
    EXPECT_FALSE(Camera().PreviousStates().empty()) << "the camera points at the part";
    EXPECT_EQ(toggles[1]->AppliedLevel(), ModuleToggle::LevelKind::AvailableFirst);

    // The second part's toggle selects it and moves the highlight.
    ASSERT_TRUE(toggles[1]->Toggle());
    toggles[1]->Toggle()->SetIsOn(true);
    frames.Frame();
    EXPECT_EQ(upgrade->SelectedSubmodule().Value(), fryer);
    EXPECT_FALSE(stove->IsHighlighted());
    EXPECT_FALSE(toggles[0]->Toggle()->IsOn());

    TradeButton* button = upgrade->SubmoduleUpgradeButton();
    ASSERT_NE(button, nullptr);
    ParamEffect price;
    ASSERT_TRUE(fryer->Module()->NextGrade().TryGetGrading(ParamIds::MoneySoft(), price));
    ASSERT_NE(dynamic_cast<const MoneyParam*>(button->Money()), nullptr);
    EXPECT_EQ(button->Money()->Amount(), std::abs(price.Value()));
    ASSERT_TRUE(Tap("UpgradeButton"));
    EXPECT_EQ(Money().Value(), 100000 - std::abs(price.Value()));
    EXPECT_TRUE(fryer->Module()->LevelValue() >= 1 || fryer->Module()->IsUpgrading());

    ASSERT_TRUE(Tap("CloseButton"));
    frames.RunFor(1.0);
    EXPECT_EQ(Top<ModuleUpgradeModal>(), nullptr);
    EXPECT_FALSE(fryer->IsHighlighted());
    EXPECT_TRUE(Camera().PreviousStates().empty()) << "the camera went back";
    EXPECT_EQ(Errors(), "");
}

// A tap on a part of the room preselects that part at that level, or the first part when none matches;
// once shown the screen takes no other preselection.
TEST_F(RoomScreensTest, ATappedPartIsPreselected) {
    ModuleView& kitchen = Module("Kitchen");
    kitchen.Module()->Level().SetValue(1);
    frames.Frame();
    ModuleView& fryer = Module("KitchenFryer");
    struct Row {
        int32_t level;
        const ModuleView* selected;
    };
    for (const Row& row : {Row{0, &fryer}, Row{1, &Module("KitchenBurner")}}) {
        View().OnUpgradeIntent().Raise(kitchen, fryer.Id(), row.level);
        frames.Frame();
        auto* upgrade = Top<ModuleUpgradeModal>();
        ASSERT_NE(upgrade, nullptr) << Errors();
        EXPECT_EQ(upgrade->SelectedSubmodule().Value(), row.selected) << row.level;
        upgrade->Highlight(fryer.Id(), 0);
        EXPECT_FALSE(upgrade->HighlightedSubmodule().has_value()) << "too late";
        upgrade->Close();
        frames.RunFor(1.0);
    }
}

// Too little money: the button does not pay for the fryer, the money warning shows, and nothing upgrades.
TEST_F(RoomScreensTest, AGradeThePlayerCannotPayStaysUnbought) {
    ModuleView& kitchen = Module("Kitchen");
    Money().SetValue(0);
    kitchen.OnTap();
    frames.Frame();
    auto* upgrade = Top<ModuleUpgradeModal>();
    ASSERT_NE(upgrade, nullptr) << Errors();
    ModuleToggle* fryerToggle = upgrade->SubmoduleToggles()[1];
    EXPECT_EQ(fryerToggle->AppliedLevel(), ModuleToggle::LevelKind::UnavailableFirst);
    fryerToggle->Toggle()->SetIsOn(true);
    frames.Frame();
    EXPECT_EQ(fryerToggle->AppliedLevel(), ModuleToggle::LevelKind::UnavailableFirstSelected);
    engine::SceneObject* warning = upgrade->Object().Find("Panel/Part/Warnings/Money");
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(warning->ActiveSelf());
    Tap("UpgradeButton");
    ModuleController* fryer = upgrade->SelectedSubmodule().Value()->Module();
    EXPECT_EQ(fryer, Module("KitchenFryer").Module());
    EXPECT_EQ(fryer->LevelValue(), 0);
    EXPECT_FALSE(fryer->IsUpgrading());
    EXPECT_EQ(Money().Value(), 0);
    Money().SetValue(100000);
    EXPECT_FALSE(warning->ActiveSelf()) << "the warning follows the money";
}

// A part whose button a lesson made free is bought without the money its grade costs: no warning, and the
// upgrade starts with the balance untouched.
TEST_F(RoomScreensTest, APartMadeFreeIsBoughtWithoutItsPrice) {
    ModuleView& kitchen = Module("Kitchen");
    Money().SetValue(1);
    kitchen.OnTap();
    frames.Frame();
    auto* upgrade = Top<ModuleUpgradeModal>();
    ASSERT_NE(upgrade, nullptr) << Errors();
    upgrade->SubmoduleToggles()[1]->Toggle()->SetIsOn(true);
    frames.Frame();
    ASSERT_TRUE(upgrade->Object().Find("Panel/Part/Warnings/Money")->ActiveSelf()) << "too little money";
    upgrade->SubmoduleUpgradeButton()->SetMoney(std::make_unique<MoneyFree>());
    Money().SetValue(0);  // the screen's next update
    EXPECT_FALSE(upgrade->Object().Find("Panel/Part/Warnings/Money")->ActiveSelf());
    ASSERT_TRUE(Tap("UpgradeButton"));
    ModuleController* fryer = Module("KitchenFryer").Module();
    EXPECT_TRUE(fryer->LevelValue() >= 1 || fryer->IsUpgrading()) << Errors();
    EXPECT_EQ(Money().Value(), 0);
}

// A button elsewhere opens the upgrade screen of the first owned room of its kind, and nothing for a kind
// the clinic has not built or does not have; the camera goes back once the screen closes.
TEST_F(RoomScreensTest, AnUpgradeButtonOpensTheFirstOwnedRoomOfItsKind) {
    auto& button = world.CreateObject("UpgradeKitchen").AddComponent<UpgradeModuleButton>();
    button.Inject(Ui());
    for (const char* kind : {"Laundry", ""}) {
        const ModuleId* id = nullptr;
        ModuleIds::TryGet(kind, id);
        button.module = id;
        EXPECT_EQ(button.Open(), nullptr) << kind;
        EXPECT_EQ(Top<ModuleUpgradeModal>(), nullptr) << kind;
        EXPECT_TRUE(Camera().PreviousStates().empty()) << kind;
    }
    button.module = Module("Kitchen").Id();
    ModuleUpgradeModal* upgrade = button.Open();
    frames.Frame();
    ASSERT_NE(upgrade, nullptr) << Errors();
    EXPECT_EQ(Top<ModuleUpgradeModal>(), upgrade);
    EXPECT_EQ(upgrade->RoomView(), &Module("Kitchen"));
    ASSERT_TRUE(Tap("CloseButton"));
    frames.RunFor(1.0);
    EXPECT_EQ(Top<ModuleUpgradeModal>(), nullptr);
    EXPECT_TRUE(Camera().PreviousStates().empty()) << "the camera went back";
    EXPECT_EQ(Errors(), "");
}

// A part that waits for a bonus the player has not got stays unbought however much money there is: its
// warning shows and points its shop opener at the page that sells the bonus; the bonus lifts it.
TEST_F(RoomScreensTest, APartWaitingForABonusStaysUnboughtAndPointsTheShopAtIt) {
    ModuleView& kitchen = Module("Kitchen");
    Money().SetValue(100000);
    kitchen.OnTap();
    frames.Frame();
    auto* upgrade = Top<ModuleUpgradeModal>();
    ASSERT_NE(upgrade, nullptr) << Errors();
    engine::SceneObject& warningUI = world.CreateObject("BonusWarning", &upgrade->Object());
    auto& opener = warningUI.AddComponent<ShopModalOpener>();
    const Bonus* managers = nullptr;
    ASSERT_TRUE(Bonuses::TryGet("Managers", managers));
    BonusLimitWarning warning;
    warning.moduleId = Module("KitchenFryer").Id();
    warning.bonus = managers;
    warning.warningUI = &warningUI;
    warning.category = StoreCategory::Managers;
    warning.shopModalOpener = &opener;
    upgrade->bonusLimitWarnings.push_back(warning);

    upgrade->SubmoduleToggles()[1]->Toggle()->SetIsOn(true);
    frames.Frame();
    screen.ui.Update(0);
    TradeButton* button = upgrade->SubmoduleUpgradeButton();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(warningUI.ActiveSelf());
    EXPECT_EQ(opener.category, StoreCategory::Managers);
    EXPECT_FALSE(button->IsInteractable());
    Tap("UpgradeButton");
    EXPECT_EQ(Module("KitchenFryer").Module()->LevelValue(), 0);
    EXPECT_EQ(Money().Value(), 100000);

    shown->Scope().GetContainer()->Resolve<BonusesController>().Activate(*managers);
    Money().SetValue(100001);  // the next update of the screen
    EXPECT_FALSE(warningUI.ActiveSelf());
    EXPECT_TRUE(button->IsInteractable());
}

// Crystals short for finishing a construction now: the payment fails and the shop opens at its crystals.
TEST_F(RoomScreensTest, FinishingABuildWithoutTheCrystalsOpensTheShop) {
    ModuleView& laundry = Module("Laundry");
    Money().SetValue(100000);
    laundry.OnTap();
    frames.Frame();
    ASSERT_NE(Top<ModuleConstructionModal>(), nullptr) << Errors();
    ASSERT_TRUE(Tap("BuildButton"));
    shown->Scope().GetContainer()->Resolve<TradeSlot>().GetMoney("Hard").SetValue(0);
    ASSERT_TRUE(Tap("FinishButton"));
    frames.Frame();
    auto* shop = Top<ShopModal>();
    ASSERT_NE(shop, nullptr) << Errors();
    EXPECT_EQ(shop->CategoryToScroll(), StoreCategory::Crystals);
    EXPECT_TRUE(laundry.Module()->IsUpgrading()) << "nothing was finished";
}

// A tap on the unbuilt laundry opens its construction screen: the build is paid and timed; the progress
// view shows the finish-now price, which follows the time left, and the screen hides once the construction
// is done.
TEST_F(RoomScreensTest, TheLaundryIsBuiltFromItsConstructionScreen) {
    ModuleView& laundry = Module("Laundry");
    ModuleController& room = *laundry.Module();
    ASSERT_EQ(room.LevelValue(), 0);
    Money().SetValue(100000);
    laundry.OnTap();
    frames.Frame();
    auto* construction = Top<ModuleConstructionModal>();
    ASSERT_NE(construction, nullptr) << Errors();
    TradeButton* build = construction->BuildButton();
    ASSERT_NE(build, nullptr);
    ASSERT_NE(build->Money(), nullptr);
    ParamEffect price;
    ASSERT_TRUE(room.NextGrade().TryGetGrading(ParamIds::MoneySoft(), price));
    EXPECT_EQ(build->Money()->Amount(), std::abs(price.Value()));
    EXPECT_FALSE(construction->Object().Find("Panel/FinishButton")->ActiveSelf());
    ASSERT_TRUE(Tap("BuildButton"));
    EXPECT_EQ(Money().Value(), 100000 - std::abs(price.Value())) << Errors();
    ASSERT_TRUE(room.IsUpgrading());
    EXPECT_TRUE(construction->Object().Find("Panel/FinishButton")->ActiveSelf());
    EXPECT_FALSE(construction->Object().Find("Panel/BuildButton")->ActiveSelf());
    EXPECT_TRUE(construction->Object().Find("Panel/Progress/Waiting")->ActiveSelf()) << "no builder yet";
    room.UpgradeDurationRemain().SetValue(24);
    EXPECT_EQ(construction->ForceBuildPrice(), 3);
    ASSERT_NE(dynamic_cast<const MoneyHard*>(construction->FinishButton()->Money()), nullptr);
    EXPECT_EQ(construction->FinishButton()->Money()->Amount(), 3);
    room.UpgradeDurationRemain().SetValue(0.4f);
    frames.RunFor(1.0);
    EXPECT_EQ(Top<ModuleConstructionModal>(), nullptr) << "done: the screen hid itself";
    EXPECT_EQ(Errors(), "");
}

// A ward that does not fit the clinic yet: its build button stays off and a tap on it pays nothing.
TEST_F(RoomScreensTest, ABuildThatDoesNotFitPaysNothing) {
    ModuleView& ward = Module("Room", 1);
    std::vector<const ParamId*> blocking;
    ASSERT_FALSE(ward.Module()->CanApplyNextGrade(blocking));
    Money().SetValue(100000);
    ward.OnTap();
    frames.Frame();
    auto* construction = Top<ModuleConstructionModal>();
    ASSERT_NE(construction, nullptr) << Errors();
    TradeButton* build = construction->BuildButton();
    ASSERT_NE(build, nullptr);
    screen.ui.Update(0);  // the screen's controls take their state
    ASSERT_NE(build->Button(), nullptr);
    EXPECT_FALSE(build->Button()->interactable);
    build->Button()->interactable = true;  // even a forced press
    Tap("BuildButton");
    EXPECT_EQ(Money().Value(), 100000);
    EXPECT_FALSE(ward.Module()->IsUpgrading());
}

// A screen template without its parts names each missing part in the log and still closes.
TEST_F(RoomScreensTest, AScreenWithoutItsPartsLogsThemAndStillCloses) {
    ModuleView& kitchen = Module("Kitchen");
    kitchen.Module()->Level().SetValue(1);
    frames.Frame();
    const nlohmann::json bare = nlohmann::json::parse(R"({"name": "Bare", "components": [
        {"$type": "Engine.UI.UiCanvas"}, {"$type": "Game.UI.Modals.CanvasModal"},
        {"$type": "Game.UI.Clinic.ModuleUpgradeModal"}]})");
    const ModalInfo info(engine::Template::Parse(bare, "Bare.json", engine::TypeRegistry::Shared()));
    auto* upgrade = Modals().Show<ModuleUpgradeModal>(info, {ModalArgument::Of<ModuleView>(kitchen)});
    ASSERT_NE(upgrade, nullptr);
    frames.Frame();
    const std::string errors = Errors();
    for (const char* member : {"togglesPlace", "submoduleUI", "paramTemplate"})
        EXPECT_NE(errors.find(std::string("ModuleUpgradeModal: the screen has no ") + member),
                  std::string::npos)
            << member << errors;
    upgrade->Close();
    frames.RunFor(1.0);
    EXPECT_EQ(Top<ModuleUpgradeModal>(), nullptr);
}

// The scene unloading under an open screen ends the screen's listeners with it.
TEST_F(RoomScreensTest, TheSceneUnloadingUnderAnOpenScreenLeavesNothingBehind) {
    ModuleView& kitchen = Module("Kitchen");
    ModuleController& controller = *kitchen.Module();
    controller.Level().SetValue(1);
    frames.Frame();
    kitchen.OnTap();
    frames.Frame();
    ASSERT_NE(Top<ModuleUpgradeModal>(), nullptr);
    Module("Room", 1).OnTap();
    frames.Frame();
    ASSERT_NE(Top<ModuleConstructionModal>(), nullptr);
    world.UnloadScene(*scene);
    scene = nullptr;
    frames.Frame();
    // The controllers outlive the scene: their changes reach no screen now.
    controller.Level().SetValue(1);
    for (ModuleController* part : controller.Submodules()) part->Level().SetValue(1);
    Money().SetValue(5);
    frames.Frame();
}

// The clinic's bonuses make their controllers in the location, as the game's controller scope lets them.
class RoomBonusesTest : public test::RoomScreensFixture {
protected:
    RoomBonusesTest()
        : RoomScreensFixture(nullptr, {}, [](engine::ContainerBuilder& builder, LocationController&) {
              CoupleFactory<Bonus, IBonusController>::RegisterCoupleFactory(builder);
          }) {}
};

// Every room of the clinic carries the updater: the faster-recovery bonus, once active, raises the recovery
// that each room gives by its share, once, however often it is activated; rooms that give none are left
// alone.
TEST_F(RoomBonusesTest, TheFasterRecoveryBonusRaisesTheRecoveryOfTheRoomsThatGiveIt) {
    const Bonus* faster = nullptr;
    ASSERT_TRUE(Bonuses::TryGet("ExtraRecovery", faster));
    const ParamId* recovery = nullptr;
    ASSERT_TRUE(ParamIds::TryGet("Recovery", recovery));
    std::vector<std::pair<ParamAccumulator*, double>> giving;
    size_t rooms = 0;
    for (ModuleView* view : world.FindComponents<ModuleView>()) {
        if (!view->Object().GetComponent<ConstructionBonusUpdater>() || !view->Module()) continue;
        ++rooms;
        ParamAccumulator* param = nullptr;
        if (view->Module()->TryGetParam(recovery, param) && param && param->Value() > 0)
            giving.emplace_back(param, param->Value());
    }
    ASSERT_GT(rooms, 0u);
    ASSERT_FALSE(giving.empty()) << "the clinic's treatment rooms give recovery";

    BonusesController& bonuses = shown->Scope().GetContainer()->Resolve<BonusesController>();
    bonuses.Activate(*faster);
    frames.Frame();
    for (const auto& [param, before] : giving) EXPECT_NEAR(param->Value(), before * 1.25, 1e-9);
    bonuses.Activate(*faster);
    frames.Frame();
    for (const auto& [param, before] : giving)
        EXPECT_NEAR(param->Value(), before * 1.25, 1e-9) << "one share under the bonus's name";
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace bw
