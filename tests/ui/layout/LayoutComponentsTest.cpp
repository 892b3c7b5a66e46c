/*
 * Runs the layout components through real layout passes and compares the results with values
 * worked out by hand. The plain UI tests build a Screen and call Update on its UiRoot, passing the
 * length of the pass; the sprite fitter and world anchor tests advance a KitWorld by frames.
 * LayoutRect is read only after such a pass. RectGeometry is value arithmetic and needs neither.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/log/ScopedCapture.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiRoot.h"
#include "ui/kit/KitWorld.h"
#include "ui/layout/AspectRatioFitterSprite.h"
#include "ui/layout/ContentSizeFitterSmoothed.h"
#include "ui/layout/RadialLayout.h"
#include "ui/layout/RectEvents.h"
#include "ui/layout/RectGeometry.h"
#include "ui/layout/WorldAnchor.h"

using namespace bw;

namespace {

// Members are built in this order: the UI root takes the renderer's fonts and the canvas comes
// from the root, so neither can move up.
struct Screen {
    engine::NullRenderer renderer{glm::ivec2(400, 800)};
    engine::UiRoot ui{renderer.Fonts()};
    engine::UiNode& canvas = ui.AddCanvas("Canvas");
    Screen() { ui.Screen().SetSize({400, 800}); }
};

TEST(RadialLayout, SpreadsChildrenOverTheArcFromTheirAlignment) {
    struct Case {
        engine::TextAnchor alignment;
        float angles[3];
    };
    // Three children are 360 / 3 = 120 degrees apart. The alignment shifts the whole row:
    // MiddleCenter centres it on 0, UpperLeft starts it at -180, LowerRight ends it at 180.
    const Case cases[] = {{engine::TextAnchor::MiddleCenter, {-120, 0, 120}},
                          {engine::TextAnchor::UpperLeft, {-180, -60, 60}},
                          {engine::TextAnchor::LowerRight, {-60, 60, 180}}};
    for (const Case& c : cases) {
        Screen screen;
        engine::UiNode& wheel = screen.canvas.AddChild("Wheel");
        wheel.Rect().sizeDelta = {200, 100};
        auto& layout = wheel.AddComponent<RadialLayout>();
        layout.childAlignment = c.alignment;
        for (int i = 0; i < 3; ++i) wheel.AddChild("Item").Rect().sizeDelta = {20, 20};
        wheel.Children()[1]->SetActive(false);  // laid out all the same
        screen.ui.Update(1.0 / 60);
        ASSERT_EQ(layout.childRects.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_FLOAT_EQ(layout.ChildAngle(i, 3), c.angles[i]);
            // Angle 0 points up and positive angles turn right, hence sine for x and cosine for y.
            // The radii are half the wheel less half an item, 100 - 10 = 90 and 50 - 10 = 40, so
            // the item at 120 degrees sits near (77.9, -20).
            const float theta = c.angles[i] * 3.14159265f / 180;
            const glm::vec2 p = wheel.Children()[static_cast<size_t>(i)]->Rect().anchoredPosition;
            EXPECT_NEAR(p.x, std::sin(theta) * 90, 1e-3);
            EXPECT_NEAR(p.y, std::cos(theta) * 40, 1e-3);
        }
    }
}

TEST(ContentSizeFitterSmoothed, ApproachesAtSixteenPerSecondAndSnapsWhenClose) {
    Screen screen;
    engine::UiNode& panel = screen.canvas.AddChild("Panel");
    panel.Rect().sizeDelta = {100, 50};
    auto& fitter = panel.AddComponent<ContentSizeFitterSmoothed>();
    fitter.horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    auto& wanted = panel.AddComponent<engine::LayoutElement>();
    wanted.preferredWidth = 200;
    const double dt = 1.0 / 60;
    screen.ui.Update(dt);
    // One pass covers 16 / 60 = 0.2667 of the remaining distance: 100 goes to 126.67, then 73.33
    // are left and the next pass reaches 146.22.
    EXPECT_FLOAT_EQ(panel.LayoutRect().w, 100 + 100 * static_cast<float>(dt) * 16);
    // Without any change of its own, the next passes go on.
    screen.ui.Update(dt);
    const float second = 100 + 100 * static_cast<float>(dt) * 16;
    EXPECT_FLOAT_EQ(panel.LayoutRect().w, second + (200 - second) * static_cast<float>(dt) * 16);
    for (int i = 0; i < 120; ++i) screen.ui.Update(dt);
    EXPECT_EQ(panel.LayoutRect().w, 200);
    EXPECT_EQ(panel.LayoutRect().h, 50);  // the unconstrained axis is left alone

    // Within 0.381966 / (16 dt) of the target: there at once.
    wanted.preferredWidth = 201.4f;
    // The limit is 0.381966 * 60 / 16 = 1.432, and the 1.4 from 200 to 201.4 is inside it.
    screen.ui.Update(dt);
    EXPECT_EQ(panel.LayoutRect().w, 201.4f);
    wanted.preferredWidth = 190;
    // 11.4 away is outside the limit, so the width shrinks by the usual share, 3.04, to 198.36.
    screen.ui.Update(dt);
    EXPECT_FLOAT_EQ(panel.LayoutRect().w, 201.4f - 11.4f * static_cast<float>(dt) * 16);
}

TEST(RectEvents, ReportsEachChangeOfSize) {
    Screen screen;
    engine::UiNode& panel = screen.canvas.AddChild("Panel");
    auto& events = panel.AddComponent<RectEvents>();
    int changes = 0;
    events.OnDimensionsChange().AddListener([&] { ++changes; });
    screen.ui.Update(0);
    panel.Rect().anchoredPosition = {30, 0};
    screen.ui.Update(0);
    EXPECT_EQ(changes, 1);
    panel.Rect().sizeDelta = {10, 10};
    screen.ui.Update(0);
    EXPECT_EQ(changes, 2);
}

TEST(RectGeometry, InterpolatesKeepsCornersAndClamps) {
    const RectGeometry a({0, 0}, {1, 1}, {10, 10}, {-10, -10});
    const RectGeometry b({0.5f, 0}, {1, 0.5f}, {0, 20}, {30, -20});
    EXPECT_EQ(RectGeometry::Lerp(a, b, 1.5f), b);
    EXPECT_EQ(RectGeometry::Lerp(a, b, -1), a);
    // Half a step beyond b: offsetMax.x goes from -10 by 1.5 * 40 to 50, and anchorMax.y from 1 by
    // 1.5 * -0.5 to 0.25.
    const RectGeometry beyond = RectGeometry::LerpUnclamped(a, b, 1.5f);
    EXPECT_EQ(beyond, RectGeometry({0.75f, 0}, {1, 0.25f}, {-5, 25}, {50, -25}));

    // Moving an anchor keeps the corner in place in the parent.
    const glm::vec2 parent{200, 100};
    // In the 200 x 100 parent the corners of `a` are (10, 10) and (190, 90). Measured from the new
    // anchor point (100, 50) they become (-90, -40) and (90, 40), so the distance to `a` stays 0
    // although the numbers differ.
    RectGeometry moved = a;
    moved.SetInvariantAnchorMin({0.5f, 0.5f}, parent);
    moved.SetInvariantAnchorMax({0.5f, 0.5f}, parent);
    EXPECT_EQ(moved.offsetMin, glm::vec2(-90, -40));
    EXPECT_EQ(moved.offsetMax, glm::vec2(90, 40));
    EXPECT_EQ(moved.SqrDistance(a, parent), 0);
    // Summed over both corners in parent units: b has (100, 20) and (230, 30), so the differences
    // from `a` are 90, 10, 40 and 60.
    EXPECT_EQ(b.SqrDistance(a, parent), 90 * 90 + 10 * 10 + 40 * 40 + 60 * 60.0f);
    EXPECT_EQ(a.AnchorX(), FloatRange(0, 1));
    RectGeometry ranged = a;
    ranged.SetAnchorY(FloatRange(0.2f, 0.4f));
    EXPECT_EQ(ranged.anchorMin.y, 0.2f);
    EXPECT_EQ(ranged.anchorMax.y, 0.4f);

    // Clamped component by component against both bounds taken on its own anchors: the inner one's
    // offsets become (50, 30) and (-50, -30) there; below the first bound a component takes it, else above
    // the second it takes that.
    const RectGeometry inner(glm::vec2(0.5f), glm::vec2(0.5f), {-50, -20}, {50, 20});
    const RectGeometry wide({0, 0}, {1, 1}, {-10, 40}, {-60, 10});
    // The first bound is the larger one here, so the order of the two checks decides. offsetMin
    // (-10, 40): x is below 50 and takes 50; y is not below 30 but is above Full's 0 and takes 0.
    // offsetMax (-60, 10) goes the same way to (-50, 0).
    const RectGeometry clamped = wide.Clamp(inner, RectGeometry::Full, parent);
    EXPECT_EQ(clamped.anchorMin, wide.anchorMin);
    EXPECT_EQ(clamped.offsetMin, glm::vec2(50, 0));
    EXPECT_EQ(clamped.offsetMax, glm::vec2(-50, 0));
    const RectGeometry inside({0, 0}, {1, 1}, {-10, 20}, {-60, -40});
    EXPECT_EQ(inside.Clamp(RectGeometry::Full, inner, parent).offsetMin, glm::vec2(0, 20));

    // Applied to an element and read back.
    engine::RectTransform rect;
    // With the pivot off centre, the round trip holds only if Apply and the constructor treat the
    // pivot in the same way.
    rect.pivot = {0.25f, 0.75f};
    b.Apply(rect);
    EXPECT_EQ(RectGeometry(rect), b);
}

engine::Sprite WideSprite() {
    return {"wide", std::make_shared<engine::Texture>(200, 100), {0, 0, 200, 100}};
}

TEST(AspectRatioFitterSprite, ModesDriveHeightWidthOrTheWholePlacement) {
    using Mode = AspectRatioFitterSprite::AspectMode;
    struct Case {
        Mode mode;
        glm::vec2 size;
    };
    // The sprite is twice as wide as high; the element starts 100 x 100 in a 400 x 800 screen.
    const Case cases[] = {{Mode::WidthControlsHeight, {100, 50}},
                          {Mode::HeightControlsWidth, {200, 100}},
                          {Mode::FitInParent, {400, 200}},
                          {Mode::EnvelopeParent, {1600, 800}},
                          {Mode::None, {100, 100}}};
    // Fitting takes the full width of 400 and a height of 400 / 2 = 200; enveloping has to reach
    // the height of 800, which needs a width of 800 * 2 = 1600.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        test::KitWorld kit;
        engine::SceneObject& picture = kit.Element(kit.Canvas(), "Picture", {0, 0}, {100, 100});
        // The image comes before the fitter, which switches itself off as soon as it is added to
        // an element without one.
        test::KitWorld::NodeOf(picture).AddComponent<engine::Image>().sprite = WideSprite();
        auto& fitter = picture.AddComponent<AspectRatioFitterSprite>();
        fitter.mode = c.mode;
        EXPECT_FLOAT_EQ(fitter.Ratio(), 2);
        kit.Frames(2);
        EXPECT_EQ(test::KitWorld::NodeOf(picture).LayoutRect().Size(), c.size);
    }
}

TEST(AspectRatioFitterSprite, SwitchesItselfOffWithoutAnImage) {
    test::KitWorld kit;
    engine::SceneObject& picture = kit.Element(kit.Canvas(), "Picture", {0, 0}, {100, 100});
    auto& fitter = picture.AddComponent<AspectRatioFitterSprite>();
    EXPECT_FALSE(fitter.Enabled());
    EXPECT_EQ(fitter.Ratio(), 1);
}

class WorldAnchorTest : public testing::Test, public test::KitWorld {
protected:
    WorldAnchorTest() {
        engine::SceneObject& canvas = Canvas();
        canvasComponent = &canvas.GetComponent<engine::UiCanvas>()->GetCanvas();
        engine::SceneObject& label = world.CreateObject("Label", &canvas);
        label.AddComponent<engine::UiElement>().Node().Rect().sizeDelta = {40, 20};
        anchor = &label.AddComponent<WorldAnchor>();
        node = &NodeOf(label);
        // `patient` has a member initialiser, so it already exists when this constructor body
        // runs.
        patient.GetTransform().SetLocalPosition({2, 0, 1});
    }
    glm::vec2 Pivot() const { return node->LayoutRect().Min() + node->LayoutRect().Size() * 0.5f; }

    engine::Canvas* canvasComponent = nullptr;
    engine::SceneObject& patient = world.CreateObject("Patient");
    WorldAnchor* anchor = nullptr;
    engine::UiNode* node = nullptr;
    engine::ScopedCapture log;
};

TEST_F(WorldAnchorTest, KeepsTheLabelOverItsAnchorUntilTheAnchorIsCleared) {
    anchor->SetAnchor(&patient);
    anchor->SetCanvasOffset({10, 5, 0});
    Frames(2);
    // The camera looks at (x, z + y) = (2, 1) at 32 pixels a unit from the screen's middle.
    EXPECT_EQ(Pivot(), glm::vec2(200 + 64 + 10, 400 + 32 + 5));
    patient.GetTransform().SetLocalPosition({0, 0.5f, 0});
    Frames(2);
    EXPECT_EQ(Pivot(), glm::vec2(200 + 10, 400 + 16 + 5));

    anchor->SetAnchor(nullptr);
    EXPECT_FALSE(anchor->Enabled());
    patient.GetTransform().SetLocalPosition({3, 0, 0});
    Frames(2);
    // Had the label followed, x would be 200 + 96 + 10 = 306; it keeps its last place instead.
    EXPECT_EQ(Pivot(), glm::vec2(210, 421));

    anchor->SetAnchor(&patient);
    // The reference `patient` outlives the object and must not be used from here on.
    world.Destroy(patient);
    Frames(2);
    EXPECT_FALSE(anchor->Enabled());
}

TEST_F(WorldAnchorTest, OnlyOverlayCanvasesAreFollowed) {
    canvasComponent->renderMode = engine::Canvas::RenderMode::ScreenSpaceCamera;
    anchor->SetAnchor(&patient);
    Frames(2);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Render mode ScreenSpaceCamera not implemented"));
    // The label stays in the middle of the screen, but the component stays on, unlike after a
    // cleared anchor.
    EXPECT_EQ(Pivot(), glm::vec2(200, 400));
    EXPECT_TRUE(anchor->Enabled());
}

}  // namespace
