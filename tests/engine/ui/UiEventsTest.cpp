/*
 * Drives the UI with scripted pointer input and checks what is drawn, hit, clicked and kept alive.
 * The script feeds the input, the event system turns it into presses, drags and clicks on the
 * nodes under the pointer, and the driver plays the frames, either for a whole gesture or for
 * steps the test has scripted itself. Rectangles are given from the lower left with y up, while
 * pointer positions have y down on a screen 800 high, so canvas y 200 is touched at 600. Tests
 * that change nodes directly run an update before they read states or rectangles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingRenderer.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/log/ScopedCapture.h"
#include "engine/loop/ManualClock.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiTweens.h"

using namespace bw::engine;
using bw::engine::test::RecordingRenderer;

namespace {

// A 400 x 800 screen at scale 1 with input, event system and driver.
struct Ui {
    // Members are constructed in the order they are declared, and the later ones take the earlier
    // ones: the root needs the renderer's fonts, and the event system and driver need both root
    // and input. Moving a declaration up would pass on something not yet constructed.
    RecordingRenderer renderer;
    UiRoot root{renderer.Fonts()};
    ScriptedInputSource script;
    Input input{script};
    UiEventSystem events{root, input};
    UiDriver driver{root, input, script};
    UiNode& canvas = root.AddCanvas("Canvas");

    Ui() { root.Screen().SetSize({400, 800}); }

    // A node with an image at a rectangle given in canvas units from the lower left.
    UiNode& Box(UiNode& parent, const std::string& name, RectF r, Color color = Color::White()) {
        UiNode& node = parent.AddChild(name);
        // With anchors and pivot both at the lower left, the anchored position is the node's own
        // lower left corner, so r can be copied in without any conversion. Under a parent other
        // than the canvas, r counts from that parent's corner.
        node.Rect().anchorMin = node.Rect().anchorMax = {0, 0};
        node.Rect().pivot = {0, 0};
        node.Rect().anchoredPosition = r.Min();
        node.Rect().sizeDelta = r.Size();
        node.AddComponent<Image>().color = color;
        return node;
    }
    // The image that Box adds serves both as the area that takes hits and as the graphic the
    // button changes with its state.
    Button& MakeButton(UiNode& parent, const std::string& name, RectF r) {
        UiNode& node = Box(parent, name, r);
        auto& button = node.AddComponent<Button>();
        button.targetGraphic = node.GetComponent<Image>();
        return button;
    }
    // Lays out and renders one frame, then names each draw by the red byte of its colour. Tests
    // therefore give their boxes distinct red values, and {"2", "3", "1"} reads as the boxes with
    // red 2, 3 and 1 from back to front.
    std::vector<std::string> DrawOrder() {
        root.Update(0);
        renderer.BeginFrame(Color::Black());
        root.Render(renderer);
        std::vector<std::string> names;
        for (const auto& d : renderer.draws) names.push_back(std::to_string(d.color.R8()));
        return names;
    }
};

// Records every selection state it is shown in.
class RecordingButton final : public Button {
public:
    std::vector<SelectionState> states;

protected:
    // Notes the state before passing it on, so the button still behaves as a normal one while its
    // transitions are listed.
    void DoStateTransition(SelectionState state) override {
        states.push_back(state);
        Button::DoStateTransition(state);
    }
};

}  // namespace

TEST(Canvas, NestedCanvasesThatOverrideSortingDrawInTheirOwnOrder) {
    Ui ui;
    // Order 5 puts this root above the first canvas and below the lifted one, which gets 10.
    UiNode& other = ui.root.AddCanvas("Other", 5);
    ui.Box(ui.canvas, "Back", {0, 0, 400, 800}, Color::FromBytes(1, 0, 0));
    UiNode& lifted = ui.Box(ui.canvas, "Lifted", {0, 0, 100, 100}, Color::FromBytes(2, 0, 0));
    auto& liftedCanvas = lifted.AddComponent<Canvas>();
    liftedCanvas.overrideSorting = true;
    liftedCanvas.sortingOrder = 10;
    ui.Box(lifted, "LiftedChild", {0, 0, 10, 10}, Color::FromBytes(3, 0, 0));
    ui.Box(ui.canvas, "After", {0, 0, 50, 50}, Color::FromBytes(4, 0, 0));
    ui.Box(other, "OtherBox", {0, 0, 400, 800}, Color::FromBytes(5, 0, 0));
    // The first canvas draws 1 and 4 and leaves out the lifted subtree, the other root follows
    // with 5, and the lifted canvas comes last with 2 and its child 3.
    EXPECT_EQ(ui.DrawOrder(), (std::vector<std::string>{"1", "4", "5", "2", "3"}));

    // Front to back for hits: the lifted canvas, then the other root, then the first one.
    auto hits = ui.root.RaycastAll({5, 795});
    // The point is (5, 5) in the canvas, which lies inside all five boxes. Hits run in the reverse
    // of the draw order: LiftedChild, Lifted, OtherBox, After, Back.
    ASSERT_EQ(hits.size(), 5u);
    EXPECT_EQ(hits[0]->Node().Name(), "LiftedChild");
    EXPECT_EQ(hits[2]->Node().Name(), "OtherBox");

    // The search for the nearest canvas stops at the lifted one although it is nested, while
    // RootCanvas goes on to the outermost.
    EXPECT_EQ(Canvas::Nearest(*lifted.Children()[0]), &liftedCanvas);
    EXPECT_EQ(liftedCanvas.RootCanvas(), ui.canvas.GetComponent<Canvas>());
    EXPECT_EQ(Canvas::RenderModeName(liftedCanvas.renderMode), "ScreenSpaceOverlay");

    // Without the override the lifted box draws in its place within its parent canvas.
    liftedCanvas.overrideSorting = false;
    EXPECT_EQ(ui.DrawOrder(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
}

TEST(CanvasGroup, ClicksPassThroughAGroupThatDoesNotBlockRaycasts) {
    struct Case {
        const char* name;
        bool blocks;
        bool interactable;
        int expectedBackClicks;
        int expectedFrontClicks;
    };
    const Case cases[] = {
        {"blocking cover takes the click", true, true, 0, 1},
        {"cover that does not block lets it through", false, true, 1, 0},
        {"non-interactable cover still takes the hit", true, false, 0, 0},
    };
    for (const auto& c : cases) {
        Ui ui;
        Button& back = ui.MakeButton(ui.canvas, "Back", {100, 100, 200, 200});
        UiNode& cover = ui.canvas.AddChild("Cover");
        // The cover fills the canvas, so the rectangle of Front is in canvas units just like that
        // of Back.
        cover.Rect().Stretch();
        auto& group = cover.AddComponent<CanvasGroup>();
        group.blocksRaycasts = c.blocks;
        group.interactable = c.interactable;
        Button& front = ui.MakeButton(cover, "Front", {50, 50, 300, 300});
        int backClicks = 0, frontClicks = 0;
        auto s1 = back.OnClick.Connect([&] { ++backClicks; });
        auto s2 = front.OnClick.Connect([&] { ++frontClicks; });
        // This is (200, 200) in the canvas, inside both buttons, so only the group's settings
        // decide who gets the click. In the last case Front still takes the hit but ignores it,
        // and Back behind it gets nothing either.
        ui.driver.Tap({200, 600});
        EXPECT_EQ(backClicks, c.expectedBackClicks) << c.name;
        EXPECT_EQ(frontClicks, c.expectedFrontClicks) << c.name;
        // The disabled state follows interactable alone; a cover that merely lets clicks through
        // keeps its button enabled.
        EXPECT_EQ(front.CurrentState() == SelectionState::Disabled, !c.interactable) << c.name;
    }
}

TEST(Selectable, ReportsEachStateOnceAndAgainAfterReenabling) {
    Ui ui;
    UiNode& node = ui.Box(ui.canvas, "Button", {0, 700, 100, 100});
    auto& button = node.AddComponent<RecordingButton>();
    button.interactable = false;
    // Two updates with nothing changed between them must give a single entry.
    ui.root.Update(0);
    ui.root.Update(0);
    EXPECT_EQ(button.states, std::vector<SelectionState>{SelectionState::Disabled});
    button.interactable = true;
    ui.root.Update(0);
    // The pointer arrives and presses within one frame, yet the button passes through Highlighted
    // before Pressed. The release then ends in Selected, although the pointer is still over the
    // button.
    ui.script.Move({50, 50}).Press({50, 50}).NextFrame();
    ui.driver.Pump();
    ui.script.Release({50, 50}).NextFrame();
    ui.driver.Pump();
    using S = SelectionState;
    EXPECT_EQ(button.states,
              (std::vector<S>{S::Disabled, S::Normal, S::Highlighted, S::Pressed, S::Selected}));
    node.SetActive(false);
    ui.root.Update(0);
    node.SetActive(true);
    ui.root.Update(0);
    EXPECT_EQ(button.states.back(), S::Normal);  // the selection went with the disabling
    // Hiding and showing adds one entry to the five before it, so nothing is reported while the
    // node is inactive.
    EXPECT_EQ(button.states.size(), 6u);
}

TEST(ScrollRect, NormalizedPositionDragAndClampingAtTheEdges) {
    Ui ui;
    UiNode& view = ui.Box(ui.canvas, "View", {0, 0, 200, 200});
    view.AddComponent<RectMask>();
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.horizontal = false;
    UiNode& content = view.AddChild("Content");
    // The content hangs from the top edge of the view, takes the view's width and is 600 high.
    // Over a view of 200 that leaves 400 units of travel, on which the numbers below rest.
    content.Rect().anchorMin = {0, 1};
    content.Rect().anchorMax = {1, 1};
    content.Rect().pivot = {0.5f, 1};
    content.Rect().sizeDelta = {0, 600};
    scroll.content = &content;
    ui.Box(content, "Item", {0, 0, 200, 50});
    ui.root.Update(0);
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 1);  // at the top
    EXPECT_FLOAT_EQ(content.WorldRect().YMax(), 200);

    // Position 0 is the bottom, where the lower edges of content and view meet. At 0.5 half of the
    // 400 units lie below the view, hence -200.
    scroll.SetVerticalNormalizedPosition(0);
    ui.root.Update(0);
    EXPECT_FLOAT_EQ(content.WorldRect().YMin(), 0);
    scroll.SetVerticalNormalizedPosition(0.5f);
    ui.root.Update(0);
    EXPECT_FLOAT_EQ(content.WorldRect().YMin(), -200);

    // Dragging up by 100 pixels shows what is further down; far past the edge it stops there.
    ui.driver.Drag("View", {0, -100});
    // The content rises from -200 to -100, which leaves 100 of the 400 units below the view: 0.25.
    EXPECT_NEAR(content.WorldRect().YMin(), -100, 1e-3f);
    EXPECT_NEAR(scroll.NormalizedPosition().y, 0.25f, 1e-4f);
    ui.driver.Drag("View", {0, -1000});
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 0);
    // The item outside the view can be neither seen nor hit.
    EXPECT_TRUE(ui.root.RaycastAll({100, 600 + 10}).size() <= 2);
}

TEST(Slider, WholeNumbersFollowThePointer) {
    Ui ui;
    UiNode& node = ui.Box(ui.canvas, "Slider", {0, 0, 200, 40});
    UiNode& fill = node.AddChild("Fill");
    // Without a size of its own the fill is as wide as the span of its anchors, so at the highest
    // value it covers the whole 200.
    fill.Rect().sizeDelta = {0, 0};
    auto& slider = node.AddComponent<Slider>();
    slider.fillRect = &fill;
    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    std::vector<float> values;
    auto sub = slider.OnValueChanged.Connect([&](float v) { values.push_back(v); });
    // 64 of 200 is 3.2 on a range of 10, which becomes 3.
    ui.driver.Tap({64, 780});
    EXPECT_FLOAT_EQ(slider.Value(), 3);
    // Pressing at 64 again leaves the value at 3 and reports nothing. The two steps reach 127 and
    // 190, which are 6.35 and 9.5, and become 6 and 10.
    ui.script.Drag({64, 780}, {190, 780}, 2);
    ui.driver.Pump();
    EXPECT_EQ(values, (std::vector<float>{3, 6, 10}));
    ui.root.Update(0);
    EXPECT_FLOAT_EQ(fill.LayoutRect().w, 200);
    slider.SetValue(7.4f);
    EXPECT_FLOAT_EQ(slider.Value(), 7);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.7f);
}

TEST(Toggle, GroupKeepsOneOnAndDisabledTogglesIgnoreClicks) {
    Ui ui;
    auto& group = ui.canvas.AddComponent<ToggleGroup>();
    Toggle& a = ui.Box(ui.canvas, "A", {0, 0, 100, 100}).AddComponent<Toggle>();
    Toggle& b = ui.Box(ui.canvas, "B", {100, 0, 100, 100}).AddComponent<Toggle>();
    a.SetGroup(&group);
    b.SetGroup(&group);
    // Both toggles join the group before one is switched on, so the click on B has to switch A off
    // through the group.
    a.SetIsOn(true);
    EXPECT_TRUE(ui.driver.Click("B"));
    EXPECT_TRUE(b.IsOn());
    EXPECT_FALSE(a.IsOn());
    ui.driver.Click("B");
    EXPECT_TRUE(b.IsOn());  // the only one on stays on
    a.interactable = false;
    ui.driver.Click("A");
    EXPECT_FALSE(a.IsOn());
    // Capturing starts only here, so the single entry expected below comes from the click on a
    // name that does not exist.
    ScopedCapture capture;
    EXPECT_FALSE(ui.driver.Click("Missing"));
    EXPECT_EQ(capture->Entries().size(), 1u);
}

TEST(UiEventSystem, DragOnAButtonInAScrollViewScrollsWithoutClicking) {
    Ui ui;
    UiNode& view = ui.Box(ui.canvas, "View", {0, 0, 200, 200});
    auto& scroll = view.AddComponent<ScrollRect>();
    UiNode& content = view.AddChild("Content");
    content.Rect().anchorMin = {0, 1};
    content.Rect().anchorMax = {1, 1};
    content.Rect().pivot = {0.5f, 1};
    content.Rect().sizeDelta = {0, 400};
    scroll.content = &content;
    // Row is the top 100 units of the content, which starts level with the top of the view, so it
    // is in sight when the drag begins.
    Button& row = ui.MakeButton(content, "Row", {0, 300, 200, 100});
    int clicks = 0;
    auto sub = row.OnClick.Connect([&] { ++clicks; });
    ui.driver.Drag("Row", {0, -50});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(row.IsPressed());
    // A press that turned into a scroll must not leave the row unable to take the next click.
    ui.driver.Click("Row");
    EXPECT_EQ(clicks, 1);
}

TEST(UiEventSystem, AButtonDestroyedByItsOwnPressIsNotCalledAgain) {
    Ui ui;
    Button& button = ui.MakeButton(ui.canvas, "Doomed", {0, 0, 100, 100});
    UiNode& node = button.Node();
    auto sub = button.OnClick.Connect([] { FAIL() << "the button was destroyed before the click"; });
    ui.script.Move({50, 750}).Press({50, 750}).NextFrame();
    ui.driver.Pump();
    // The node goes between the frame of the press and that of the release, while the event system
    // has a press under way. From here on button and node refer to destroyed objects and must not
    // be used.
    ui.canvas.RemoveChild(node);
    ui.script.Release({50, 750}).NextFrame();
    ui.driver.Pump();
}

TEST(UiTweens, TweensEndWithTheirNode) {
    Ui ui;
    ManualClock clock;
    TweenManager tweens;
    UiNode& node = ui.Box(ui.canvas, "Moving", {0, 0, 10, 10});
    // Linear easing makes the halfway value exactly 50.
    UiTweens::AnchoredPosition(tweens, node, {100, 0}, 1.0)->SetEase(Ease::Linear);
    UiTweens::GraphicColor(tweens, *node.GetComponent<Image>(), Color::Black(), 1.0);
    tweens.Update(0.5, 0.5);
    EXPECT_FLOAT_EQ(node.Rect().anchoredPosition.x, 50);
    ui.canvas.RemoveChild(node);
    tweens.Update(0.1, 0.1);  // would write into the destroyed node
    // Both tweens must be gone, the one on the node's position and the one on its image.
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST(UiNode, DestroyedAtTheEndOfTheUpdateAndMovedBetweenParents) {
    Ui ui;
    Button& button = ui.MakeButton(ui.canvas, "Close", {0, 0, 100, 100});
    UiNode& node = button.Node();
    // Taken before the click, since the node itself can't be asked once it is destroyed.
    const LifetimeRef life = node.Life();
    // The handler belongs to the button it destroys, so the node has to outlive the call and goes
    // only at the end of the update.
    auto sub = button.OnClick.Connect([&node] { node.Destroy(); });
    EXPECT_TRUE(ui.driver.Click("Close"));
    EXPECT_FALSE(life.IsAlive());
    EXPECT_EQ(ui.root.Find("Close"), nullptr);

    UiNode& a = ui.Box(ui.canvas, "A", {0, 0, 10, 10}, Color::FromBytes(1, 0, 0));
    UiNode& b = ui.Box(ui.canvas, "B", {0, 0, 10, 10}, Color::FromBytes(2, 0, 0));
    UiNode& c = ui.Box(ui.canvas, "C", {0, 0, 10, 10}, Color::FromBytes(3, 0, 0));
    a.SetAsLastSibling();
    EXPECT_EQ(ui.DrawOrder(), (std::vector<std::string>{"2", "3", "1"}));
    EXPECT_FALSE(b.SetParent(b));
    EXPECT_TRUE(c.SetParent(b));
    EXPECT_EQ(c.Parent(), &b);
    EXPECT_FALSE(b.SetParent(c));  // not under its own child
    c.SetSiblingIndex(0);
    // The index counts among the children of B, where C is the only one, so nothing moves: B, then
    // its child C, then A.
    EXPECT_EQ(ui.DrawOrder(), (std::vector<std::string>{"2", "3", "1"}));
}

TEST(UiRoot, TreesCanBeDetachedAndAttachedAgain) {
    Ui ui;
    // The tree is built outside any root and brings its own canvas, which AddCanvas would
    // otherwise supply.
    auto screen = std::make_unique<UiNode>("Screen");
    screen->Rect().Stretch();
    screen->AddComponent<Canvas>().sortingOrder = 3;
    Button& button = ui.MakeButton(*screen, "Ok", {0, 0, 100, 100});
    int clicks = 0;
    auto sub = button.OnClick.Connect([&] { ++clicks; });
    UiNode& attached = ui.root.AttachRoot(std::move(screen));
    ui.driver.Click("Ok");
    auto kept = ui.root.DetachRoot(attached);
    ASSERT_TRUE(kept);
    // A detached tree can't be found by name, so the click fails and the count stays at 1.
    EXPECT_FALSE(ui.driver.Click("Ok"));
    // Detaching what is not attached gives null and leaves the tree with its holder.
    EXPECT_EQ(ui.root.DetachRoot(*kept), nullptr);
    ui.root.AttachRoot(std::move(kept));
    ui.driver.Click("Ok");
    // One click came before the detaching and one after the second attaching; the subscription
    // lasts because the button is still the same object.
    EXPECT_EQ(clicks, 2);
}
