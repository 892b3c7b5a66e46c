/*
 * Builds one 400 by 300 screen from the kit's drawn parts and tests it twice: as a picture against
 * a stored reference image, and as laid out numbers without a display. KitScreen's constructor
 * creates the whole screen. RunFor then gives the layout, the notch adapter and the switches their
 * frames, and only after that are positions read or the UI rendered. Both tests expect the same
 * bell position, so a wrong layout also shows where no window can be opened.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/SdlRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "support/ReferenceImage.h"
#include "ui/controls/Switch.h"
#include "ui/effects/AdvancedOutline.h"
#include "ui/effects/Distortion.h"
#include "ui/effects/Gradient.h"
#include "ui/effects/RoundedRect.h"
#include "ui/kit/KitWorld.h"
#include "ui/layout/RectNotchAdapter.h"

using namespace bw;

namespace {

// The window, the UI screen and the camera viewport all take this size; the positions below are
// chosen for it.
constexpr glm::ivec2 Size{400, 300};

engine::Gradient Range(engine::Color from, engine::Color to) {
    return engine::Gradient({{0, from}, {1, to}}, {});
}

// The kit's drawn parts on one screen: a panel with a gradient and an outline, badges with four radii,
// a distorted tag, two switches and a bell moved off an injected notch.
struct KitScreen : test::KitWorld {
    engine::SceneObject& canvas = Canvas();

    KitScreen() {
        // KitWorld's constructor has already run and set 400 by 800, so the screen and the
        // viewport are resized here, before the elements are added.
        ui.Screen().SetSize(Size);
        // The cutout reaches the top edge (270 + 30 = 300). The Notch image below has the same
        // rectangle, which makes the cutout visible in the picture.
        ui.Screen().SetCutouts({{150, 270, 100, 30}});
        drawn.Camera().SetViewport(Size);

        engine::UiNode& panel = NodeOf(Element(canvas, "Panel", {20, 130}, {360, 120}));
        auto& shape = panel.AddComponent<RoundedRect>();
        shape.SetRadius(24);
        auto& outline = panel.AddComponent<AdvancedOutline>();
        outline.color = {0.05f, 0.05f, 0.1f, 1};
        outline.radius = 1.6f;
        auto& gradient = panel.AddComponent<Gradient>();
        gradient.SetCurrentStyle(Gradient::Style::Vertical);
        gradient.SetColors(Range({0.15f, 0.3f, 0.7f, 1}, {0.2f, 0.75f, 0.7f, 1}));

        engine::UiNode& badge = NodeOf(Element(canvas, "Badge", {40, 160}, {110, 50}));
        // Even the largest pair of radii, 22 + 22 = 44, fits the height of 50, so none is shrunk.
        badge.AddComponent<RoundedRect>().SetRadius(22, 4, 22, 4);
        badge.GetComponent<RoundedRect>()->color = {0.95f, 0.55f, 0.15f, 1};
        auto& shadow = badge.AddComponent<AdvancedOutline>();
        shadow.pattern = 4.5f;
        shadow.radius = 1.8f;

        engine::UiNode& round = NodeOf(Element(canvas, "Round", {300, 165}, {50, 50}));
        round.AddComponent<RoundedRect>().SetRadius(25);
        auto& radial = round.AddComponent<Gradient>();
        radial.SetCurrentStyle(Gradient::Style::Radial);
        radial.SetColors(Range(engine::Color::White(), {0.9f, 0.2f, 0.3f, 1}));

        engine::UiNode& tag = NodeOf(Element(canvas, "Tag", {180, 165}, {90, 40}));
        tag.AddComponent<engine::Image>().color = {0.6f, 0.3f, 0.8f, 1};
        auto& skew = tag.AddComponent<Distortion>();
        // The tag spans x 180 to 270. Its skewed corners reach 284 and 172, still clear of Round
        // at 300 and of Badge, which ends at 150.
        skew.SetOffsetRightTop({14, 6});
        skew.SetOffsetLeftBottom({-8, 0});

        AddSwitch("SwitchOn", {60, 40}, true);
        AddSwitch("SwitchOff", {200, 40}, false);

        engine::UiNode& notch = NodeOf(Element(canvas, "Notch", {150, 270}, {100, 30}));
        notch.AddComponent<engine::Image>().color = {0.1f, 0.1f, 0.1f, 1};
        engine::SceneObject& bell = Element(canvas, "Bell", {170, 250}, {60, 40});
        NodeOf(bell).AddComponent<RoundedRect>().SetRadius(10);
        NodeOf(bell).GetComponent<RoundedRect>()->color = {0.95f, 0.85f, 0.2f, 1};
        // The bell's top is at 250 + 40 = 290, 20 above the cutout's lower edge at 270. With only
        // Down allowed it has to drop by 20, which gives the y of 230 that both tests expect.
        auto& adapter = bell.AddComponent<RectNotchAdapter>();
        adapter.adaptationType = RectNotchAdapter::AdaptationType::Cutouts;
        adapter.directions = RectNotchAdapter::Down;
        bellNode = &NodeOf(bell);
    }

    // The toggle's state, the knob child and the Switch's settings are all in place before
    // FinishConstruction. The Switch finds its knob by name, so the child's name and `knob` must
    // agree.
    void AddSwitch(const std::string& name, glm::vec2 at, bool on) {
        engine::SceneObject& object = world.BeginConstruction(name, &canvas);
        engine::RectTransform& rect = object.AddComponent<engine::UiElement>().Node().Rect();
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
        rect.anchoredPosition = at;
        rect.sizeDelta = {100, 44};
        engine::UiNode& node = NodeOf(object);
        node.AddComponent<RoundedRect>().SetRadius(22);
        node.AddComponent<engine::Toggle>().SetIsOn(on);
        engine::SceneObject& knob = world.CreateObject("Knob", &object);
        knob.AddComponent<engine::UiElement>();
        NodeOf(knob).AddComponent<RoundedRect>().SetRadius(18);
        NodeOf(knob).AddComponent<AdvancedOutline>().radius = 1.2f;
        auto& control = object.AddComponent<Switch>();
        control.knob = "Knob";
        // Both placements stretch over the height of 44 with a margin of 4, which leaves 36. Off
        // spans x 4 to 40 and on spans 60 to 96 of the 100, so the knob stays 36 by 36 and its
        // radius of 18 makes it a circle.
        control.rectOff = RectGeometry({0, 0}, {0, 1}, {4, 4}, {40, -4});
        control.rectOn = RectGeometry({1, 0}, {1, 1}, {-40, 4}, {-4, -4});
        control.colorRange = Range({0.55f, 0.55f, 0.6f, 1}, {0.25f, 0.75f, 0.35f, 1});
        world.FinishConstruction(object);
    }

    // Member initialisers run before the constructor's body, so this null does not undo the
    // assignment at the body's end.
    engine::UiNode* bellNode = nullptr;
};

// Runs under Xvfb (the CTest case "ui.reference_image_under_xvfb.ui"); skipped where there is no display.
TEST(WindowKitReferenceImage, RoundedRectsOutlinesGradientsSwitchesAndANotch) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    auto renderer = test::ReferenceWindow(Size);
    ASSERT_TRUE(renderer);
    KitScreen screen;
    screen.RunFor(1);
    EXPECT_EQ(screen.bellNode->Rect().anchoredPosition, glm::vec2(170, 230));
    renderer->BeginFrame(engine::Color{0.92f, 0.93f, 0.95f, 1});
    screen.ui.Render(*renderer);
    // False here means that the image was written, not compared; the test then counts as skipped,
    // not as passed.
    if (!test::MatchesReference(*renderer, "ui_kit")) GTEST_SKIP() << "wrote the reference image";
}

// The same screen headless: the notch and the switches have done their part without a display.
TEST(KitScreen, PlacesItsPartsHeadless) {
    KitScreen screen;
    screen.RunFor(1);
    EXPECT_EQ(screen.bellNode->Rect().anchoredPosition, glm::vec2(170, 230));
    engine::UiNode* on = screen.ui.Find("SwitchOn");
    ASSERT_NE(on, nullptr);
    const RectGeometry knob(on->Find("Knob")->Rect());
    // The knob's rectangle is read through the UI nodes, but the Switch sits on the scene object,
    // so it is looked up through the canvas.
    EXPECT_LT(test::GeometryGap(knob, screen.canvas.Find("SwitchOn")->GetComponent<Switch>()->rectOn), 1e-4f);
}

}  // namespace
