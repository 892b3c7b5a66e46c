/*
 * Covers where parameter rewards and hints attach on screen: a provider that maps names to UI
 * elements and can lift one above a modal, a component that registers its element there, and a
 * legend that builds one row per parameter. The first two meet in the provider, which the
 * component receives by injection and registers with once constructed. Tests that need injection
 * create the object between BeginConstruction and FinishConstruction, so fields and dependencies
 * are in place before it starts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/objects/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiImage.h"
#include "ui/params/LegendsUI.h"
#include "ui/params/ParamLegendUI.h"
#include "ui/params/ParamUITarget.h"
#include "ui/params/ParamsUITargetProvider.h"
#include "ui/params/ParamsUiFixture.h"

using namespace bw;

namespace {

// The provider shares the canvas object with the targets' parent, so both last as long as the
// fixture's world.
struct Targets : test::ParamsUiWorld {
    engine::SceneObject& canvas = Canvas();
    ParamsUITargetProvider& provider = canvas.AddComponent<ParamsUITargetProvider>();

    // A target with an image that catches touches.
    engine::UiElement& Target(const std::string& name, glm::vec2 at) {
        // The image is what the raycast can hit; an element without a graphic would never appear
        // among the hits.
        engine::SceneObject& object = Element(canvas, name, at, {80, 40});
        object.AddComponent<engine::UiImage>();
        return *engine::UiElement::Of(object);
    }
    // World rectangles measure y from the bottom and the raycast expects it from the top, so y is
    // flipped: on a screen 600 high, a centre at y 30 is queried at 570. Hits are compared by
    // node, and the target counts even when it is not the topmost one.
    bool CatchesTouches(engine::UiElement& target) {
        const glm::vec2 centre = target.Node().WorldRect().Center();
        for (engine::Graphic* hit : ui.RaycastAll({centre.x, float(ui.Screen().Size().y) - centre.y})) {
            if (&hit->Node() == &target.Node()) return true;
        }
        return false;
    }
};

TEST(ParamsUITargetProvider, OneLiveTargetPerNameHeldWeakly) {
    Targets fixture;
    engine::UiElement& first = fixture.Target("Crystals", {10, 10});
    engine::UiElement& second = fixture.Target("CrystalsToo", {10, 60});
    engine::UiElement& fallback = fixture.Target("Default", {10, 110});
    // With neither a registration nor a default, the lookup yields an empty handle.
    EXPECT_EQ(fixture.provider.GetTarget("MoneyHard").Get(), nullptr);
    fixture.provider.RegisterTargetAsDefault(fallback);
    fixture.provider.RegisterTargetAsDefault(first);
    EXPECT_EQ(fixture.provider.GetTarget("MoneyHard").Get(), &fallback) << "the first default stays";

    EXPECT_TRUE(fixture.provider.RegisterTarget("MoneyHard", first));
    // A second live element under a taken name is refused with a logged error, and the first
    // registration stays.
    EXPECT_FALSE(fixture.provider.RegisterTarget("MoneyHard", second));
    EXPECT_EQ(fixture.log->Count(engine::LogLevel::Error, "already registered"), 1u);
    EXPECT_EQ(fixture.provider.GetTarget("MoneyHard").Get(), &first);

    fixture.world.Destroy(first.Object());
    fixture.Frame();
    // Gone and never registered are different answers: an unknown name falls back to the default,
    // while a name whose element was destroyed gives a dead handle. Falling back here would send
    // the caller to an unrelated element.
    const engine::Handle<engine::UiElement> gone = fixture.provider.GetTarget("MoneyHard");
    EXPECT_TRUE(gone.IsGone()) << "a destroyed target reads gone, not the default";
    EXPECT_EQ(gone.Get(), nullptr);
    EXPECT_TRUE(fixture.provider.RegisterTarget("MoneyHard", second)) << "the name is free again";
    EXPECT_EQ(fixture.provider.GetTarget("MoneyHard").Get(), &second);
}

TEST(ParamsUITargetProvider, ALiftedTargetDrawsAboveTheScreenAndCatchesNoTouchesUntilHidden) {
    Targets fixture;
    engine::UiElement& target = fixture.Target("Crystals", {10, 10});
    fixture.provider.RegisterTarget("MoneyHard", target);
    // A canvas on no object is enough, because the provider is given it for its sorting order.
    engine::Canvas screen;
    screen.sortingOrder = 40;
    fixture.provider.ShowTarget(nullptr, "MoneyHard");
    fixture.provider.ShowTarget(&screen, "Nothing");
    EXPECT_EQ(target.Node().GetComponent<engine::Canvas>(), nullptr) << "no parent or no target: nothing";
    fixture.Frame();
    // The baseline for the later check: without it, a target that never caught touches would pass
    // as lifted.
    ASSERT_TRUE(fixture.CatchesTouches(target));

    fixture.provider.ShowTarget(&screen, "MoneyHard");
    auto* canvas = target.Node().GetComponent<engine::Canvas>();
    auto* raycaster = target.Node().GetComponent<engine::GraphicRaycaster>();
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(raycaster, nullptr);
    EXPECT_TRUE(canvas->overrideSorting);
    // One above the screen's 40, so the target is drawn over it.
    EXPECT_EQ(canvas->sortingOrder, 41);
    screen.sortingOrder = 70;
    // Showing a lifted target again must not add a second canvas. It also sets up the hide below,
    // where two shows are undone by a single hide.
    fixture.provider.ShowTarget(&screen, "MoneyHard");
    EXPECT_EQ(target.Node().GetComponent<engine::Canvas>(), canvas) << "the first pair is kept";
    fixture.Frame();
    EXPECT_FALSE(fixture.CatchesTouches(target));

    fixture.provider.HideTarget("MoneyHard");
    EXPECT_FALSE(fixture.provider.IsShown("MoneyHard"));
    // Hiding leaves the added components in place and turns the sorting override off, so the
    // element sorts with its parent canvas again.
    EXPECT_FALSE(canvas->overrideSorting);
    EXPECT_TRUE(raycaster->IsEnabled());
    fixture.Frame();
    EXPECT_TRUE(fixture.CatchesTouches(target)) << "one hide restores the element";

    fixture.provider.ShowTarget(&screen, "MoneyHard");
    fixture.world.Destroy(target.Object());
    fixture.Frame();
    // The element is already destroyed when everything is hidden, so the provider has to drop its
    // record without touching the element.
    fixture.provider.HideAllTargets();
    EXPECT_FALSE(fixture.provider.IsShown("MoneyHard")) << "a target gone while lifted is let go";
}

TEST(ParamUITarget, RegistersItsElementUnderTheParamElseItsName) {
    Targets fixture;
    engine::ContainerBuilder builder;
    builder.RegisterComponent(fixture.provider);
    auto scope = builder.Build("ui");
    // Sets the fields and injects the provider while the object is still under construction,
    // because registration needs both the name and the provider.
    auto make = [&](const std::string& name, const ParamId* id, const std::string& paramName) {
        engine::SceneObject& object = fixture.world.BeginConstruction(name, &fixture.canvas);
        object.AddComponent<engine::UiElement>();
        auto& target = object.AddComponent<ParamUITarget>();
        target.paramId = id;
        target.paramName = paramName;
        scope->Inject(target);
        fixture.world.FinishConstruction(object);
        return engine::UiElement::Of(object);
    };
    // Both an id and a name are given, and the id wins: the element is found under "MoneySoft",
    // and "ignored" stays unknown. Stars has no id, so its name is used.
    engine::UiElement* money = make("Money", test::ParamsUiWorld::Id("MoneySoft"), "ignored");
    engine::UiElement* stars = make("Stars", nullptr, "Stars");
    fixture.Frame();
    EXPECT_EQ(fixture.provider.GetTarget("MoneySoft").Get(), money);
    EXPECT_EQ(fixture.provider.GetTarget("Stars").Get(), stars);
    EXPECT_EQ(fixture.provider.GetTarget("ignored").Get(), nullptr);
}

// A legend row: an icon and a name; hunger's icon takes a colour of its own.
std::shared_ptr<const engine::Template> Row() {
    // The icon and label references are paths from the root "Row" to a child and its component
    // type, so they must match the child names below. The colors list overrides the icon colour
    // for Hunger alone.
    nlohmann::json row = {
        {"name", "Row"},
        {"components",
         {{{"$type", "Engine.UI.UiElement"}, {"SizeDelta", {300, 40}}},
          {{"$type", "Game.UI.Params.ParamLegendUI"},
           {"icon", "Row/Icon:Engine.UI.UiImage"},
           {"label", "Row/Name:Engine.UI.UiText"},
           {"colors", {{{"paramId", "Hunger"}, {"color", "#3366FF"}}}}}}},
        {"children",
         {{{"name", "Icon"},
           {"components", {{{"$type", "Engine.UI.UiElement"}}, {{"$type", "Engine.UI.UiImage"}}}}},
          {{"name", "Name"},
           {"components", {{{"$type", "Engine.UI.UiElement"}}, {{"$type", "Engine.UI.UiText"}}}}}}}};
    return engine::Template::Parse(row, "Row.json", engine::TypeRegistry::Shared());
}

TEST(LegendsUI, OneInjectedRowPerParamInOrderAndATogglingView) {
    test::ParamsUiWorld fixture;
    engine::SceneObject& canvas = fixture.Canvas();
    engine::SceneObject& place = fixture.Element(canvas, "Legend", {0, 0}, {300, 300});
    engine::SceneObject& view = fixture.Element(canvas, "View", {0, 0}, {10, 10});
    engine::SceneObject& background = fixture.Element(canvas, "Background", {0, 0}, {10, 10});
    // View starts shown and background hidden, so one toggle has to move them in opposite
    // directions.
    background.SetActive(false);
    engine::ContainerBuilder builder;
    // The catalogue is registered for injection because the rows take their names, icons and
    // colours from it.
    builder.RegisterInstance(fixture.params);
    auto scope = builder.Build("screen");

    engine::SceneObject& object = fixture.world.BeginConstruction("Legends", &canvas);
    auto& legends = object.AddComponent<LegendsUI>();
    legends.hintLegendPlace = engine::UiElement::Of(place);
    legends.legendParamTemplate = Row();
    ASSERT_TRUE(legends.legendParamTemplate);
    legends.view = &view;
    legends.background = &background;
    // Level has no catalogue entry and sits between two that do, so a skipped row would show up as
    // a wrong count or a shifted Hunger.
    legends.locationParams = {test::ParamsUiWorld::Id("MoneySoft"), test::ParamsUiWorld::Id("Level"),
                              test::ParamsUiWorld::Id("Hunger")};
    scope->Inject(legends);
    fixture.world.FinishConstruction(object);
    fixture.Frame();

    ASSERT_EQ(legends.Rows().size(), 3u);
    ASSERT_EQ(place.Children().size(), 3u);
    auto name = [&](size_t i) { return legends.Rows()[i]->label->text; };
    EXPECT_EQ(name(0), "Money");
    EXPECT_EQ(name(1), "") << "a param without an entry leaves its row as it is";
    EXPECT_EQ(name(2), "Hunger");
    // Compares the child's component with the row handle, so that the order on screen is checked
    // as well as the order in the list.
    EXPECT_EQ(place.Children()[2]->GetComponent<ParamLegendUI>(), legends.Rows()[2].Get()) << "in order";
    // Money is not in the row's colors list and keeps the catalogue's icon colour; Hunger is
    // listed, so the row's blue applies.
    EXPECT_EQ(legends.Rows()[0]->icon->color, (engine::Color{1, 0.8f, 0, 1})) << "the entry's own colour";
    EXPECT_EQ(legends.Rows()[2]->icon->color, *engine::Color::FromHex("#3366FF")) << "the row's colour";
    EXPECT_EQ(legends.Rows()[0]->icon->sprite, "money_soft");

    legends.ChangeVisible();
    EXPECT_FALSE(view.ActiveSelf());
    EXPECT_TRUE(background.ActiveSelf()) << "each flips on its own";
    // A second call brings both back to where they started, so the toggle keeps no other state
    // that shows here.
    legends.ChangeVisible();
    EXPECT_TRUE(view.ActiveSelf());
    EXPECT_FALSE(background.ActiveSelf());
}

}  // namespace
