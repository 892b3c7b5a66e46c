#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingRenderer.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiEventSystem.h"

using namespace bw::engine;
using bw::engine::test::RecordingRenderer;

namespace {

void ExpectPoint(glm::vec2 actual, glm::vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// A 400 x 800 screen with input, event system and driver.
struct Ui {
    RecordingRenderer renderer;
    UiRoot root{renderer.Fonts()};
    ScriptedInputSource script;
    Input input{script};
    UiEventSystem events{root, input};
    UiDriver driver{root, input, script};
    UiNode& canvas = root.AddCanvas("Canvas");

    Ui() { root.Screen().SetSize({400, 800}); }

    // A node with an image at a rectangle of its parent given from the parent's lower left, turned about
    // its centre.
    static UiNode& Box(UiNode& parent, const std::string& name, RectF r, float degrees = 0) {
        UiNode& node = parent.AddChild(name);
        node.Rect().anchorMin = node.Rect().anchorMax = {0, 0};
        node.Rect().pivot = {0.5f, 0.5f};
        node.Rect().anchoredPosition = r.Min() + r.Size() * 0.5f;
        node.Rect().sizeDelta = r.Size();
        node.Rect().localRotation = degrees;
        node.AddComponent<Image>();
        return node;
    }
    const std::vector<RecordingRenderer::Draw>& Drawn() {
        root.Update(0);
        renderer.BeginFrame(Color::Black());
        root.Render(renderer);
        return renderer.draws;
    }
};

}  // namespace

// Where the corners of a turned node, or of a node below a turned or scaled one, land; the way back from
// the world into the node's rectangle; and the box around it.
TEST(RectTransform, TurnsAboutThePivotAndCarriesTheChildren) {
    struct Case {
        const char* name;
        RectF parent;  // in the canvas
        glm::vec2 parentScale;
        float parentDegrees;
        RectF child;  // in the parent, from its lower left
        glm::vec2 childPivot;
        float childDegrees;
        glm::vec2 expectedMin, expectedMax;  // the child's lower left and upper right corners in the canvas
    };
    const Case cases[] = {
        {"unturned",
         {0, 0, 400, 800},
         {1, 1},
         0,
         {100, 100, 200, 100},
         {0.5f, 0.5f},
         0,
         {100, 100},
         {300, 200}},
        {"a quarter turn about the centre",
         {0, 0, 400, 800},
         {1, 1},
         0,
         {100, 100, 200, 100},
         {0.5f, 0.5f},
         90,
         {250, 50},
         {150, 250}},
        {"about the lower left corner",
         {0, 0, 400, 800},
         {1, 1},
         0,
         {100, 100, 200, 100},
         {0, 0},
         90,
         {100, 100},
         {0, 300}},
        {"two whole turns",
         {0, 0, 400, 800},
         {1, 1},
         0,
         {100, 100, 200, 100},
         {0.5f, 0.5f},
         720,
         {100, 100},
         {300, 200}},
        {"the parent's half turn",
         {100, 100, 200, 200},
         {1, 1},
         180,
         {0, 0, 50, 50},
         {0.5f, 0.5f},
         0,
         {300, 300},
         {250, 250}},
        {"the child turned back against its parent",
         {100, 100, 200, 200},
         {1, 1},
         90,
         {0, 0, 50, 50},
         {0, 0},
         -90,
         {300, 100},
         {350, 150}},
        {"turned in a parent scaled twice",
         {100, 100, 200, 200},
         {2, 2},
         0,
         {0, 0, 50, 50},
         {0.5f, 0.5f},
         90,
         {100, 0},
         {0, 100}},
        {"turned in a parent stretched sideways",
         {100, 100, 200, 200},
         {2, 1},
         0,
         {0, 0, 50, 50},
         {0.5f, 0.5f},
         90,
         {100, 100},
         {0, 150}},
    };
    for (const Case& c : cases) {
        Ui ui;
        UiNode& parent = Ui::Box(ui.canvas, "Parent", c.parent, c.parentDegrees);
        parent.Rect().localScale = c.parentScale;
        UiNode& child = Ui::Box(parent, "Child", c.child, c.childDegrees);
        child.Rect().pivot = c.childPivot;
        child.Rect().anchoredPosition = c.child.Min() + c.child.Size() * c.childPivot;
        ui.root.Update(0);
        const RectF layout = child.LayoutRect();
        ExpectPoint(child.ToWorld(layout.Min()), c.expectedMin, c.name);
        ExpectPoint(child.ToWorld(layout.Max()), c.expectedMax, c.name);
        const glm::vec2 inside = layout.Min() + layout.Size() * glm::vec2(0.25f, 0.75f);
        ExpectPoint(child.ToLayout(child.ToWorld(inside)), inside, c.name);
        // The box around the corners holds both of them.
        const RectF box = child.WorldRect();
        for (glm::vec2 corner : {child.ToWorld(layout.Min()), child.ToWorld(layout.Max())}) {
            EXPECT_GE(corner.x, box.XMin() - 1e-3f) << c.name;
            EXPECT_LE(corner.x, box.XMax() + 1e-3f) << c.name;
            EXPECT_GE(corner.y, box.YMin() - 1e-3f) << c.name;
            EXPECT_LE(corner.y, box.YMax() + 1e-3f) << c.name;
        }
        EXPECT_EQ(child.Turn().has_value(), c.parentDegrees != 0 || c.childDegrees != 0) << c.name;
    }
}

// A turned button takes the taps that land on it where it is drawn, and none where it would be unturned.
TEST(UiRoot, ATurnedButtonIsHitWhereItIsDrawn) {
    struct Case {
        const char* name;
        glm::vec2 tap;  // in the canvas, y up
        bool diamond, inner;
    };
    const Case cases[] = {
        {"the centre", {200, 400}, true, false},
        {"an unturned corner", {155, 355}, false, false},
        {"beyond the unturned side", {265, 400}, true, false},
        {"near the upper tip", {200, 468}, true, false},
        {"the child turned up with its parent", {200, 625}, false, true},
        {"where the child would be unturned", {275, 550}, false, false},
    };
    for (const Case& c : cases) {
        Ui ui;
        // A square on its corner, and a bar stood up whose right quarter is a button.
        UiNode& diamond = Ui::Box(ui.canvas, "Diamond", {150, 350, 100, 100}, 45);
        UiNode& bar = Ui::Box(ui.canvas, "Bar", {100, 500, 200, 100}, 90);
        bar.GetComponent<Image>()->raycastTarget = false;
        UiNode& inner = Ui::Box(bar, "Inner", {150, 0, 50, 100});
        int diamondClicks = 0, innerClicks = 0;
        auto s1 = diamond.AddComponent<Button>().OnClick.Connect([&] { ++diamondClicks; });
        auto s2 = inner.AddComponent<Button>().OnClick.Connect([&] { ++innerClicks; });
        ui.root.Update(0);
        ui.driver.Tap({c.tap.x, 800 - c.tap.y});
        EXPECT_EQ(diamondClicks, c.diamond ? 1 : 0) << c.name;
        EXPECT_EQ(innerClicks, c.inner ? 1 : 0) << c.name;
    }
}

// A turned node and its children are drawn unturned through the renderer's map, on a canvas scaled
// twice; the nodes around them, and the node once turned back, draw straight as before.
TEST(UiRoot, TurnedNodesDrawThroughTheRenderersMapAndOthersStraight) {
    Ui ui;
    ui.canvas.GetComponent<Canvas>()->scaleFactor = 2;
    Ui::Box(ui.canvas, "Before", {0, 0, 20, 20});
    UiNode& turned = Ui::Box(ui.canvas, "Turned", {50, 50, 100, 50}, 90);
    Ui::Box(turned, "Inner", {0, 0, 10, 10});
    Ui::Box(ui.canvas, "After", {0, 0, 20, 20});
    const auto& draws = ui.Drawn();
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_FALSE(draws[0].transform);
    EXPECT_FALSE(draws[3].transform);
    EXPECT_FLOAT_EQ(draws[3].rect.y, 760);
    ASSERT_TRUE(draws[1].transform && draws[2].transform);
    // The unturned rectangle in screen pixels, and where its corners must go: a quarter turn to the left
    // on the screen about the centre (100, 75) of the canvas, (200, 650) on the screen.
    const RectF r = draws[1].rect;
    EXPECT_FLOAT_EQ(r.x, 100);
    EXPECT_FLOAT_EQ(r.y, 600);
    const Affine2& map = *draws[1].transform;
    ExpectPoint(map.Apply({r.XMin(), r.YMin()}), {150, 750}, "upper left");
    ExpectPoint(map.Apply({r.XMax(), r.YMin()}), {150, 550}, "upper right");
    ExpectPoint(map.Apply({r.XMax(), r.YMax()}), {250, 550}, "lower right");
    ExpectPoint(map.Apply({r.XMin(), r.YMax()}), {250, 750}, "lower left");
    EXPECT_EQ(*draws[2].transform, map);

    turned.Rect().localRotation = 0;
    const auto& straight = ui.Drawn();
    for (const auto& draw : straight) EXPECT_FALSE(draw.transform) << draw.what;
    EXPECT_FLOAT_EQ(straight[1].rect.x, 100);
    EXPECT_FLOAT_EQ(straight[1].rect.w, 200);
}
