/*
 * Drives the UI scope from outside: back presses, clicks and location intents go in, and the tests
 * read back which screens the modal stack holds and what their scopes resolve. The fixture's
 * constructor fills the screen catalogue and StartUi() brings the UI up from it, so a test that
 * changes a catalogue screen does so first. After a Show or a raised intent, Frame() runs before
 * the stack is read. The last test assembles the scope by hand instead, because its lists must be
 * filled before it wakes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/economy/StoreCategory.h"
#include "scene/ModuleView.h"
#include "ui/clinic/ModuleConstructionModal.h"
#include "ui/clinic/ModuleUpgradeModal.h"
#include "ui/modals/HUDModal.h"
#include "ui/modals/IEntityIndicator.h"
#include "ui/modals/ModalsFixture.h"
#include "ui/modals/QuitModal.h"

namespace bw {
namespace {

// The HUD with its quit question, a shop that hides on the back key, a slow one, and the clinic screens the
// intents open.
class UIScopeTest : public testing::Test, public test::ModalsFixture {
protected:
    // The order of the Add calls is part of the fixture: tests address screens by position, with
    // Shop at 0, SlowShop at 1, Quit at 2, Construction at 3, Upgrade at 4 and KitchenUpgrade at
    // 5. The HUD is the initial modal and takes no position. Inserting a screen in the middle
    // would shift Entry(5) and modals[2] to other screens.
    UIScopeTest() {
        const nlohmann::json quit = {{"$type", "Game.UI.Modals.BackButtonModalReaction"},
                                     {"reactions", {"ShowQuit"}}};
        const nlohmann::json hide = {{"$type", "Game.UI.Modals.BackButtonModalReaction"},
                                     {"reactions", {"Hide"}}};
        info.defaultInitialModal = ModalInfo(Screen("Hud", {Kind("Game.UI.Modals.HUDModal"), quit}));
        Add(Screen("Shop", {Kind("Test.Modals.ShopScreen"), hide}));
        // FixedHide makes hiding take time, which leaves a window in which a second back press can
        // arrive.
        Add(Screen("SlowShop", {Kind("Test.Modals.OtherScreen"), Kind("Test.Modals.FixedHide"), hide}));
        Add(Screen("Quit", {Kind("Game.UI.Modals.QuitModal"), hide}));
        Add(Screen("Construction", {Kind("Game.UI.Clinic.ModuleConstructionModal")}));
        Add(Screen("Upgrade", {Kind("Game.UI.Clinic.ModuleUpgradeModal")}));
        Add(Screen("KitchenUpgrade", {Kind("Test.Modals.ThirdScreen")}));
    }

    // A module view of a kind, never started: what the intents carry.
    ModuleView& Module(const ModuleId& id, const std::string& name) {
        // The view keeps the address of the kind, so the caller's shared_ptr has to outlive it;
        // the tests hold theirs in locals until they end.
        engine::SceneObject& object = world.CreateObject(name, &location);
        auto& module = object.AddComponent<ModuleView>();
        module.id = &id;
        return module;
    }
    // Kinds compare by identity.
    static std::shared_ptr<ModuleId> ModuleKind() { return std::make_shared<ModuleId>(); }
};

// One press at a time reaches only the top screen: the shop over the HUD hides, and then the HUD asks
// whether to quit; two quick presses while the shop's hide plays hide it once.
TEST_F(UIScopeTest, TheBackKeyHidesTheTopScreenOrAsksToQuitFromTheHud) {
    StartUi();
    EXPECT_EQ(Names(), std::vector<std::string>{"Hud(0)"});
    Modals().Show<test::ShopScreen>();
    Frame();
    PressBack();
    EXPECT_EQ(Names(), std::vector<std::string>{"Hud(0)"}) << "the shop hid; the press did not reach the HUD";
    // With the shop gone the HUD is on top, so the same key now runs its ShowQuit reaction and
    // Quit lands at position 1.
    PressBack();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Hud(0)", "Quit(1)"}));
    PressBack();
    EXPECT_EQ(Names(), std::vector<std::string>{"Hud(0)"}) << "the quit question hides on the back key";

    Modals().Show<test::OtherScreen>();
    Frame();
    PressBack();
    // The second press arrives while SlowShop is still on the stack. If it passed through to the
    // HUD, Quit would be listed; if it restarted the hide, the counter below would read 2.
    PressBack();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Hud(0)", "SlowShop(1)"})) << "still hiding";
    EXPECT_EQ(Modals().TypedStack().back()->GetComponent<test::FixedHide>()->hides, 1);
    // Long enough for the hide to finish. Reading the stack again afterwards also catches a press
    // that was kept and delivered late, which would show up as Quit(1).
    RunFor(0.6);
    EXPECT_EQ(Names(), std::vector<std::string>{"Hud(0)"}) << "no quit question opened meanwhile";
}

// The quit question's button ends the game.
TEST_F(UIScopeTest, TheQuitButtonQuits) {
    // The button needs an area and an image to be clickable, so it gets a centred 200 by 80
    // element; the constructor's Quit screen has no button at all.
    nlohmann::json button = nlohmann::json::parse(R"({"name": "QuitButton", "components": [
        {"$type": "Engine.UI.UiElement", "AnchorMin": [0.5, 0.5], "AnchorMax": [0.5, 0.5], "SizeDelta": [200, 80]},
        {"$type": "Engine.UI.UiImage"}, {"$type": "Engine.UI.UiButton"}]})");
    // Replaces the third catalogue screen. The quitButton reference is a path from the template's
    // root name to the child, then the component type, so renaming either "Quit" or "QuitButton"
    // means changing the path too.
    info.modals[2] = ModalInfo(engine::Template::Parse(
        {{"name", "Quit"},
         {"components",
          {Kind("Engine.UI.UiCanvas"),
           Kind("Engine.UI.UiCanvasGroup"),
           Kind("Game.UI.Modals.CanvasModal"),
           {{"$type", "Game.UI.Modals.QuitModal"}, {"quitButton", "Quit/QuitButton:Engine.UI.UiButton"}}}},
         {"children", {button}}},
        "Quit.json", engine::TypeRegistry::Shared()));
    StartUi();
    PressBack();
    ASSERT_EQ(Names().back(), "Quit(1)");
    // Checked before the click, so that opening the question is shown not to quit by itself.
    EXPECT_FALSE(loop.Application().IsQuitRequested());
    ASSERT_TRUE(screen.driver.Click("QuitButton"));
    EXPECT_TRUE(loop.Application().IsQuitRequested());
}

// The location's taps: a module to build opens the construction screen, a module entry opens its screen
// (the shop at its page), an upgrade opens the entry's upgrade screen or the one found by class and
// preselects the tapped submodule.
TEST_F(UIScopeTest, TheLocationsIntentsOpenTheirScreens) {
    // Four separate kinds: shop and kitchen get entries below, ward deliberately gets none, and
    // bed serves just as a submodule to preselect.
    const auto kitchen = ModuleKind();
    const auto shop = ModuleKind();
    const auto ward = ModuleKind();
    const auto bed = ModuleKind();
    ModuleView& kitchenView = Module(*kitchen, "Kitchen");
    ModuleView& shopView = Module(*shop, "Shop");
    ModuleView& wardView = Module(*ward, "Room");
    StartUi();
    // Entries are added after StartUi() and are still found, so the scope has to consult this list
    // when an intent arrives rather than copy it at start.
    auto shopEntry = std::make_unique<ShopModuleModal>();
    shopEntry->id = shop.get();
    shopEntry->info = Entry(0);
    shopEntry->category = StoreCategory::Managers;
    ui->modulesModals.push_back(std::move(shopEntry));
    auto kitchenEntry = std::make_unique<SimpleModuleModal>();
    kitchenEntry->id = kitchen.get();
    kitchenEntry->info = Entry(5);
    ui->modulesModals.push_back(std::move(kitchenEntry));
    // A second entry for the same kind, pointing at the shop screen. The kitchen tap below must
    // still open ThirdScreen, which proves that the earlier entry wins.
    auto laterKitchen = std::make_unique<SimpleModuleModal>();
    laterKitchen->id = kitchen.get();
    laterKitchen->info = Entry(0);
    ui->modulesModals.push_back(std::move(laterKitchen));

    view.OnBuildIntent().Raise(wardView);
    Frame();
    auto* construction = Modals().StackTop()->GetComponent<ModuleConstructionModal>();
    ASSERT_NE(construction, nullptr);
    // The tapped view travels through the modal's own scope. Comparing addresses shows that it is
    // this very view and not another of the same type.
    EXPECT_EQ(Modals().StackTop()->GetComponent<ModalScope>()->Scope().TryResolve<ModuleView>(), &wardView);

    view.OnModuleIntent().Raise(shopView);
    Frame();
    auto* shopScreen = Modals().StackTop()->GetComponent<test::ShopScreen>();
    ASSERT_NE(shopScreen, nullptr);
    // The entry's category reaches the shop the same way, as a value resolved from the screen's
    // scope.
    EXPECT_EQ(shopScreen->scope->Resolve<StoreCategory>(), StoreCategory::Managers);

    view.OnModuleIntent().Raise(kitchenView);
    Frame();
    EXPECT_NE(Modals().StackTop()->GetComponent<test::ThirdScreen>(), nullptr) << "the first entry of a kind";
    // The count is taken before the tap, since screens opened earlier in the test may still be
    // stacked.
    const size_t open = Names().size();
    view.OnModuleIntent().Raise(wardView);
    Frame();
    EXPECT_EQ(Names().size(), open) << "a module without an entry opens nothing";

    // No submodule was tapped: a null id with level 0 must leave the highlight empty rather than
    // hold a null module. The ward has no entry, so the screen is found by its ModuleUpgradeModal
    // component.
    view.OnUpgradeIntent().Raise(wardView, nullptr, 0);
    Frame();
    auto* upgrade = Modals().StackTop()->GetComponent<ModuleUpgradeModal>();
    ASSERT_NE(upgrade, nullptr) << "found by class";
    EXPECT_FALSE(upgrade->HighlightedSubmodule().has_value());
    view.OnUpgradeIntent().Raise(wardView, bed.get(), 3);
    Frame();
    // Read from the stack top again, because the pointer from the previous intent need not belong
    // to the screen that is on top now.
    upgrade = Modals().StackTop()->GetComponent<ModuleUpgradeModal>();
    ASSERT_TRUE(upgrade->HighlightedSubmodule().has_value());
    EXPECT_EQ(upgrade->HighlightedSubmodule()->moduleId, bed.get());
    EXPECT_EQ(upgrade->HighlightedSubmodule()->level, 3);
    const size_t before = Names().size();
    // The kitchen has an entry, so the class lookup is not used: position 5 opens although an
    // Upgrade screen exists, and the bed preselection has no upgrade component to go to.
    view.OnUpgradeIntent().Raise(kitchenView, bed.get(), 1);
    Frame();
    EXPECT_EQ(Names().size(), before + 1) << "the kitchen's own screen, which has no upgrade component";
    EXPECT_EQ(Modals().StackTop()->GetComponent<ModuleUpgradeModal>(), nullptr);
}

// What the scope registers: its listed components and the copies of its templates, the modal stack under
// its interface and class, and the factory of quest entity indicators.
TEST_F(UIScopeTest, TheScopeRegistersItsComponentsTemplatesAndServices) {
    engine::SceneObject& listed = world.CreateObject("Listed");
    auto& hud = listed.AddComponent<HUDModal>();
    above = &world.CreateObject("Above");
    // The parent stays inactive while the scope's lists are filled. Were it active, the scope
    // could build its container before the lists hold anything.
    above->SetActive(false);
    auto& scope = above->AddComponent<test::AboveUi>();
    scope.info = &info;
    scope.input = &screen.input;
    scope.view = &view;
    engine::SceneObject& uiObject = world.CreateObject("UI", above);
    ui = &uiObject.AddComponent<UIScope>();
    // The same component is put in both lists, and resolving its type must still give this one
    // object.
    ui->injectables.emplace_back(&hud);
    ui->templates.emplace_back(&hud);
    // Unlike the live component above, this is a parsed template: the scope has to create the
    // Toast object from it, in its own scene, before ThirdScreen can be resolved.
    ui->instantiateTemplates.emplace_back(
        engine::Template::Parse({{"name", "Toast"}, {"components", {Kind("Test.Modals.ThirdScreen")}}},
                                "Toast.json", engine::TypeRegistry::Shared()));
    info.Rebuild();
    above->SetActive(true);
    engine::Container& built = *ui->GetContainer();
    EXPECT_EQ(built.TryResolve<HUDModal>(), &hud);
    auto* toast = built.TryResolve<test::ThirdScreen>();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->Object().Name(), "Toast");
    EXPECT_EQ(&toast->Object().GetScene(), &uiObject.GetScene());
    // The cast to the interface comes before the comparison because a base subobject may have
    // another address than the whole object. Equal pointers then mean one controller serves both
    // registrations.
    EXPECT_EQ(static_cast<IModalsController*>(&built.Resolve<ModalsController<CanvasModal>>()),
              &built.Resolve<IModalsController>());
    EXPECT_TRUE(built.IsRegistered<IEntityIndicator>());
}

}  // namespace
}  // namespace bw
