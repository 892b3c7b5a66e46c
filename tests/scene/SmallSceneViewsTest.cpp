/*
 * Checks small scene components one at a time: a bonus sign, the researches button, a blinking
 * style and a scale tween. Make puts a component on a fresh object and injects it if it takes
 * injection; the test then sets its fields and steps a frame, so the fields count from the first
 * update on. After that the tests change the bonus, the ownership or the time and look at the
 * object's active flag, colour or scale.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/log/ScopedCapture.h"
#include "engine/reflect/JsonReader.h"
#include "engine/tween/TweenManager.h"
#include "engine/world/Material.h"
#include "logic/economy/EconomyFixture.h"
#include "logic/modules/ModuleController.h"
#include "scene/BonusView.h"
#include "scene/ResearchesButton.h"
#include "scene/ScaleTween.h"
#include "scene/StyleView.h"

namespace bw::test {

namespace {

// Scene objects of the town's view, injected from the town's scope. The town's research module is its
// Lamp.
class SmallSceneViews : public EconomyFixture {
protected:
    // Follows the order of a real registration: modules are added, the root and then each module
    // is initialised, the registration is closed, and only then does the town become active.
    void RegisterModules(bool withLamp) {
        for (const auto& [module, index] :
             std::vector<std::pair<const char*, int>>{{"Bed", 0}, {"Lamp", 0}}) {
            // Turns one side into a string so that the text is compared and not the addresses of
            // two literals.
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
        // The check is made at compile time, so component types without an Inject method can be
        // made here as well.
        if constexpr (std::is_base_of_v<engine::IInjectable, T>) component.Inject(Built());
        return component;
    }
    ModuleController* Lamp() {
        // Stays null when the town was registered without a lamp, so a test that needs one asserts
        // it first.
        ModuleController* lamp = nullptr;
        town->TryGet(ModuleDescriptor(Module("Lamp"), 0), lamp);
        return lamp;
    }
};

TEST_F(SmallSceneViews, ABonusViewShowsFromTheFirstFrameWhenItsBonusIsActiveAndOnlyForItsBonus) {
    // Activated before the view exists, so the view has to read the bonus's state and cannot rely
    // on hearing the change.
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
    // No frame follows, so the button has to react to the change of the value itself.
    Lamp()->Owned().SetValue(true);
    EXPECT_TRUE(button.Object().ActiveSelf());
    Lamp()->Owned().SetValue(false);
    EXPECT_TRUE(button.Object().ActiveSelf()) << "once shown, it stays";
}

TEST_F(SmallSceneViews, WithoutAResearchModuleTheButtonIsLeftAsItIs) {
    RegisterModules(false);
    ResearchesButton& button = Make<ResearchesButton>("Board");
    frames.Frame();
    // There is no module to wait for, so nothing hides the board, even in its first frame.
    EXPECT_TRUE(button.Object().ActiveSelf());
}

// A style whose materials blink from black to white: at blink speed 0 both stand at the middle grey, and
// both go back to black when the view goes.
TEST_F(SmallSceneViews, AStyleViewAtBlinkSpeedZeroHoldsTheMiddleColoursAndResetsThemWhenDestroyed) {
    auto style = std::make_shared<StyleInfo>();
    style->blinkSpeed = 0;
    // The two gradients end in different colours, so swapping the owned and the vacant material
    // would be noticed.
    const engine::Gradient blackToWhite({{0, engine::Color::Black()}, {1, engine::Color::White()}}, {});
    const engine::Gradient blackToRed({{0, engine::Color::Black()}, {1, engine::Color(1, 0, 0, 1)}}, {});
    style->highlightOwned.material = std::make_shared<engine::Material>();
    style->highlightOwned.colors = blackToWhite;
    style->highlightVacant.material = std::make_shared<engine::Material>();
    style->highlightVacant.colors = blackToRed;
    StyleView& view = Make<StyleView>("Style");
    view.info = style;
    // Twelve steps of a quarter second: the colour must hold still over time, not just be right
    // once.
    frames.RunFor(3, 0.25);
    EXPECT_EQ(style->highlightOwned.material->color, blackToWhite.Evaluate(0.5f));
    EXPECT_EQ(style->highlightVacant.material->color, blackToRed.Evaluate(0.5f));
    // The materials belong to the shared style and outlive the view, which is why it must put
    // their colours back.
    world.Destroy(view.Object());
    frames.Frame();
    EXPECT_EQ(style->highlightOwned.material->color, engine::Color::Black());
    EXPECT_EQ(style->highlightVacant.material->color, engine::Color::Black());
}

// A pop of an object scaled (2, 2, 2) when it was made: from nothing to (2, 2, 2) by its own ease, then the
// end event. An ease a scene numbers wrongly bounces out, with a warning.
TEST_F(SmallSceneViews, AScaleTweenPopsToTheScaleItWasMadeWithByItsEase) {
    engine::TweenManager tweens{frames.loop};
    const engine::Subscription provided = world.Services().Provide(tweens);
    engine::SceneObject& object = world.CreateObject("Level");
    // Set before the tween is added, since the tween remembers the scale it finds then as its
    // goal.
    object.GetTransform().SetLocalScale(glm::vec3(2.0f));
    auto& pop = object.AddComponent<ScaleTween>();
    engine::JsonReader::Read(nlohmann::json::parse(R"({"ease": 0, "duration": 1})"), pop,
                             engine::TypeRegistry::Shared());
    ASSERT_EQ(pop.ease, engine::Ease::Linear);
    frames.Frame();
    int ended = 0;
    const engine::Subscription ending = pop.OnTweenEnd().Subscribe([&ended] { ++ended; });
    // The scale is zero as soon as the call returns, before any frame has run, so the object does
    // not flash at full size.
    ASSERT_NE(pop.PlayScale(), nullptr);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 0);
    // Half of a one-second linear pop to 2 gives 1. A step of 0.05 seconds is worth 0.1 of scale,
    // so the tolerance of 0.06 is less than one step.
    frames.RunFor(0.5, 0.05);
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 1, 0.06) << "halfway, linearly";
    // Together 1.2 seconds, past the end of the pop, so the final scale is compared exactly.
    frames.RunFor(0.7, 0.05);
    EXPECT_EQ(object.GetTransform().LocalScale(), glm::vec3(2.0f));
    EXPECT_EQ(ended, 1);

    // Opened only now, so the count below covers just the reading of the bad number.
    engine::ScopedCapture log;
    engine::JsonReader::Read(nlohmann::json::parse(R"({"ease": 99})"), pop, engine::TypeRegistry::Shared());
    EXPECT_EQ(pop.ease, engine::Ease::OutBounce);
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 1u);
}

}  // namespace
}  // namespace bw::test
