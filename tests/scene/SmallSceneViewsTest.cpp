#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/world/Material.h"
#include "logic/economy/EconomyFixture.h"
#include "logic/modules/ModuleController.h"
#include "scene/BonusView.h"
#include "scene/ResearchesButton.h"
#include "scene/StyleView.h"

namespace bw::test {

namespace {

// Scene objects of the town's view, injected from the town's scope. The town's research module is its
// Lamp.
class SmallSceneViews : public EconomyFixture {
protected:
    void RegisterModules(bool withLamp) {
        for (const auto& [module, index] :
             std::vector<std::pair<const char*, int>>{{"Bed", 0}, {"Lamp", 0}}) {
            if (!withLamp && module == std::string("Lamp")) continue;
            town->Register(ModuleDescriptor(Module(module), index), nullptr, {});
        }
        town->RootModule().PostInit({});
        for (ModuleController* module : town->Modules()) module->PostInit({});
        town->FinishRegistration();
        town->SetActive(true);
    }
    template <class T>
    T& Make(const char* name) {
        engine::SceneObject& object = world.CreateObject(name);
        auto& component = object.AddComponent<T>();
        if constexpr (std::is_base_of_v<engine::IInjectable, T>) component.Inject(Built());
        return component;
    }
    ModuleController* Lamp() {
        ModuleController* lamp = nullptr;
        town->TryGet(ModuleDescriptor(Module("Lamp"), 0), lamp);
        return lamp;
    }
};

TEST_F(SmallSceneViews, ABonusViewShowsFromTheFirstFrameWhenItsBonusIsActiveAndOnlyForItsBonus) {
    Bonuses().Activate(BonusNamed("Crystals"));
    BonusView& early = Make<BonusView>("Sign");
    early.bonus = &BonusNamed("Crystals");
    BonusView& late = Make<BonusView>("Banner");
    late.bonus = &BonusNamed("Fame");
    frames.Frame();
    EXPECT_TRUE(early.Object().ActiveSelf()) << "active at load";
    EXPECT_FALSE(late.Object().ActiveSelf());
    Bonuses().Activate(BonusNamed("Bank"));
    EXPECT_FALSE(late.Object().ActiveSelf()) << "another bonus";
    Bonuses().Activate(BonusNamed("Fame"));
    EXPECT_TRUE(late.Object().ActiveSelf());
}

TEST_F(SmallSceneViews, TheResearchesButtonWaitsForTheResearchModuleAndThenStays) {
    RegisterModules(true);
    ASSERT_NE(Lamp(), nullptr);
    Lamp()->Owned().SetValue(false);  // a clinic whose lamp is not built yet
    ResearchesButton& button = Make<ResearchesButton>("Board");
    frames.Frame();
    EXPECT_FALSE(button.Object().ActiveSelf()) << "the lamp is not owned";
    Lamp()->Owned().SetValue(true);
    EXPECT_TRUE(button.Object().ActiveSelf());
    Lamp()->Owned().SetValue(false);
    EXPECT_TRUE(button.Object().ActiveSelf()) << "once shown, it stays";
}

TEST_F(SmallSceneViews, WithoutAResearchModuleTheButtonIsLeftAsItIs) {
    RegisterModules(false);
    ResearchesButton& button = Make<ResearchesButton>("Board");
    frames.Frame();
    EXPECT_TRUE(button.Object().ActiveSelf());
}

// A style whose materials blink from black to white: at blink speed 0 both stand at the middle grey, and
// both go back to black when the view goes.
TEST_F(SmallSceneViews, AStyleViewAtBlinkSpeedZeroHoldsTheMiddleColoursAndResetsThemWhenDestroyed) {
    auto style = std::make_shared<StyleInfo>();
    style->blinkSpeed = 0;
    const engine::Gradient blackToWhite({{0, engine::Color::Black()}, {1, engine::Color::White()}}, {});
    const engine::Gradient blackToRed({{0, engine::Color::Black()}, {1, engine::Color(1, 0, 0, 1)}}, {});
    style->highlightOwned.material = std::make_shared<engine::Material>();
    style->highlightOwned.colors = blackToWhite;
    style->highlightVacant.material = std::make_shared<engine::Material>();
    style->highlightVacant.colors = blackToRed;
    StyleView& view = Make<StyleView>("Style");
    view.info = style;
    frames.RunFor(3, 0.25);
    EXPECT_EQ(style->highlightOwned.material->color, blackToWhite.Evaluate(0.5f));
    EXPECT_EQ(style->highlightVacant.material->color, blackToRed.Evaluate(0.5f));
    world.Destroy(view.Object());
    frames.Frame();
    EXPECT_EQ(style->highlightOwned.material->color, engine::Color::Black());
    EXPECT_EQ(style->highlightVacant.material->color, engine::Color::Black());
}

}  // namespace
}  // namespace bw::test
