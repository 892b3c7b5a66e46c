/*
 * Tests the small widgets that float over the clinic, assembled in code instead of loaded from
 * templates: a sliding timer, a need bar, a unit overlay that picks one of its elements, and a
 * blinking element. Each test builds its objects under one canvas, sets fields and values, runs
 * frames and compares the resulting anchors, scales and texts. The fixture supplies what the
 * widgets depend on: tweens, a UI root laid out in every late update and a world camera with a
 * viewport as large as the screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "data/locations/LocationIds.h"
#include "data/params/Param.h"
#include "data/params/ParamIds.h"
#include "data/params/ParamsInfo.h"
#include "data/supplies/NecessitiesInfo.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/WorldCamera.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayoutElement.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiText.h"
#include "engine/world/DrawnWorld.h"
#include "foundation/ReactiveValue.h"
#include "support/ShippedContentRun.h"
#include "ui/clinic/NecessityUI.h"
#include "ui/clinic/SlideTimerUI.h"
#include "ui/clinic/UnitOverlay.h"
#include "ui/clinic/UnitOverlayElement.h"
#include "ui/clinic/UnitOverlayPeriodicElement.h"
#include "ui/layout/WorldAnchor.h"
#include "ui/widgets/UiLocalizeText.h"
#include "ui/widgets/UiSlider.h"

using namespace bw;

namespace {

// The shipped records over a world with a UI root laid out late in every frame, the tween player and the
// drawn world's camera: widgets are built in code as their templates build them.
class OverlayWidgetsTest : public testing::Test, public test::ShippedContentRun {
protected:
    OverlayWidgetsTest() {
        ui.Screen().SetSize({400, 800});
        drawn.Camera().SetViewport({400, 800});
        // By now `ui` and `tweens` have been provided to the world, as the members that do so are
        // initialised before `canvas`.
        canvas.AddComponent<engine::UiCanvas>();
    }
    // An inactive element under `parent`, so that its components awake once it is set up and shown.
    engine::SceneObject& Element(engine::SceneObject& parent, const std::string& name,
                                 glm::vec2 size = {40, 40}) {
        // The object is returned just as it was created. A test that has to fill in fields before
        // the components awake switches its root off and on again itself.
        engine::SceneObject& object = world.CreateObject(name, &parent);
        object.AddComponent<engine::UiElement>().Node().Rect().sizeDelta = size;
        return object;
    }
    // Only for objects that have a UiElement, such as those from Element().
    static engine::UiNode& Node(engine::SceneObject& object) { return engine::UiElement::Of(object)->Node(); }

    engine::NullRenderer renderer{glm::ivec2(400, 800)};
    engine::UiRoot ui{renderer.Fonts()};
    engine::TweenManager tweens{frames.loop};
    engine::DrawnWorld drawn{world};
    engine::Subscription providedUi = world.Services().Provide(ui);
    engine::Subscription providedTweens = world.Services().Provide(tweens);
    // Layout comes after the frame's ordinary updates and takes unscaled time, so the game's speed
    // does not affect it.
    engine::Subscription layout = frames.loop.Add(
        engine::Phase::LateUpdate, [this] { ui.Update(frames.loop.GetTime().UnscaledDelta()); });
    engine::SceneObject& canvas = world.CreateObject("Canvas");
};

TEST_F(OverlayWidgetsTest, TheSlidingTimerShowsHoursAndMinutesAndSlidesInOnlyInItsLastMinutes) {
    engine::SceneObject& root = Element(canvas, "Timer");
    root.SetActive(false);
    engine::SceneObject& panel = Element(root, "Panel");
    engine::SceneObject& label = Element(panel, "Label");
    label.AddComponent<engine::UiText>();
    auto& text = label.AddComponent<UiLocalizeText>();
    // The format is the bare argument, so the first argument read back below is the whole text.
    text.id = "{0}";
    auto& size = root.AddComponent<engine::UiLayoutElement>();
    size.preferredWidth = 120;
    size.preferredHeight = 40;
    auto& timer = root.AddComponent<SlideTimerUI>();
    timer.slidePanel = engine::Handle<engine::UiElement>(engine::UiElement::Of(panel));
    timer.timerLabel = engine::Handle<UiLocalizeText>(&text);
    timer.layoutElement = engine::Handle<engine::UiLayoutElement>(&size);
    root.SetActive(true);
    frames.Frame();
    ASSERT_FALSE(timer.IsShown()) << "it starts hidden";
    // Anchors are fractions of the parent's width, so the hidden panel lies about 1.6 widths to
    // the left.
    EXPECT_FLOAT_EQ(Node(panel).Rect().anchorMin.x, -1.618034f);
    // While hidden the timer asks for no height in its layout; the 40 set above comes back when it
    // is shown.
    EXPECT_FLOAT_EQ(size.Get()->preferredHeight, 0);

    struct Case {
        const char* name;
        engine::TimeSpan remain;
        const char* shows;
        bool shown;
    };
    // The cases build on each other: the second slides the panel in and the third has to take it
    // out again. Seconds are dropped, not rounded, so 2 min 59 s reads "00:02", and a negative
    // remainder reads as zero. With 0.3 s left the panel is already out, although time remains.
    const Case cases[] = {
        {"two hours", engine::TimeSpan(2, 5, 30), "02:05", false},
        {"under three minutes", engine::TimeSpan(0, 2, 59), "00:02", true},
        {"within the slide's own length", engine::TimeSpan::FromSeconds(0.3), "00:00", false},
        {"past", engine::TimeSpan::FromSeconds(-5), "00:00", false},
    };
    for (const Case& c : cases) {
        timer.SetTimerRemain(c.remain);
        // Long enough for a slide to finish, so the anchor and the height can be compared with
        // their end values.
        frames.RunFor(1);
        EXPECT_EQ(std::get<std::string>(text.Get()->Arguments().at(0).Get()), c.shows) << c.name;
        EXPECT_EQ(timer.IsShown(), c.shown) << c.name;
        EXPECT_FLOAT_EQ(Node(panel).Rect().anchorMin.x, c.shown ? 0.0f : -1.618034f) << c.name;
        EXPECT_FLOAT_EQ(size.Get()->preferredHeight, c.shown ? 40.0f : 0.0f) << c.name;
    }
}

TEST_F(OverlayWidgetsTest, TheNeedBarPutsItsMarksAtTheThresholdsAndANeedWithoutRecordHasOneColour) {
    auto needs = assets.Load<NecessitiesInfo>("Game/Data/Necessities/NecessitiesInfo");
    auto params = assets.Load<ParamsInfo>("Game/Data/Params/ParamsInfo");
    ASSERT_TRUE(needs && params);
    const LocationId* town = nullptr;
    ASSERT_TRUE(LocationIds::TryGet("TownClinic", town));
    const ParamInfo* hunger = nullptr;
    const ParamInfo* money = nullptr;
    const ParamId* hungerId = nullptr;
    ASSERT_TRUE(ParamIds::TryGet("Hunger", hungerId));
    ASSERT_TRUE(params->TryGet(hungerId, hunger));
    ASSERT_TRUE(params->TryGet(ParamIds::MoneySoft(), money));
    std::shared_ptr<NecessityInfo> need;
    ASSERT_TRUE(needs->TryGet(town, hungerId, need));
    // Set by hand on the loaded record, so the expected positions follow from these two numbers
    // and not from the shipped ones.
    need->SetThresholdCritical(30);
    need->SetThresholdFatal(10);

    auto makeBar = [&](const char* name) -> NecessityUI& {
        engine::SceneObject& root = Element(canvas, name, {100, 10});
        root.SetActive(false);
        engine::SceneObject& fill = Element(root, "Fill");
        fill.AddComponent<engine::UiImage>();
        engine::SceneObject& critical = Element(root, "Critical");
        engine::SceneObject& fatal = Element(root, "Fatal");
        auto& slider = root.AddComponent<UiSlider>();
        slider.fill = engine::Handle<engine::UiElement>(engine::UiElement::Of(fill));
        auto& bar = root.AddComponent<NecessityUI>();
        bar.bar = engine::Handle<UiSlider>(&slider);
        // The bar and the slider share one fill element: the slider sizes it and the bar has the
        // colours for it.
        bar.fill = slider.fill;
        bar.serifCritical = engine::Handle<engine::UiElement>(engine::UiElement::Of(critical));
        bar.serifFatal = engine::Handle<engine::UiElement>(engine::UiElement::Of(fatal));
        // The key times 0 and 1 do not last, because Init moves the keys to the need's own
        // thresholds.
        bar.colors = engine::Gradient(
            {{0, engine::Color::FromBytes(255, 0, 0)}, {1, engine::Color::FromBytes(0, 255, 0)}}, {});
        root.SetActive(true);
        return bar;
    };
    ReactiveValue<double> value{50.0};
    NecessityUI& bar = makeBar("Hunger");
    bar.Init(*hunger, *needs, town, value);
    // The critical threshold of 30 on a scale to 100 gives 0.3. The fatal mark sits at (30 + 10) /
    // 2 = 20, so at 0.2 and not at 0.1.
    EXPECT_FLOAT_EQ(bar.serifCritical.Get()->Node().Rect().anchorMin.y, 0.3f);
    EXPECT_FLOAT_EQ(bar.serifFatal.Get()->Node().Rect().anchorMax.y, 0.2f)
        << "halfway between the thresholds";
    // The colour keys take the positions of the marks: the first at 0.2, the second at 0.3.
    EXPECT_FLOAT_EQ(bar.colors.ColorKeys()[0].time, 0.2f);
    EXPECT_FLOAT_EQ(bar.colors.ColorKeys()[1].time, 0.3f);
    engine::Slider* slider = bar.bar.Get()->Get();
    EXPECT_FLOAT_EQ(slider->Value(), 50);
    // The slider follows within this call; no frame is needed in between.
    value.SetValue(20);
    EXPECT_FLOAT_EQ(slider->Value(), 20) << "it follows the value";
    // 20 in the range 0 to 40 is one half.
    bar.SetScaleRange(0, 40);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.5f) << "a new range reads the value again";

    ReactiveValue<double> balance{10.0};
    NecessityUI& plain = makeBar("Money");
    // Money has no need record in this town, so Init hides both marks and replaces the gradient's
    // two keys with one in the parameter's own colour.
    plain.Init(*money, *needs, town, balance);
    EXPECT_FALSE(plain.serifCritical.Get()->Object().ActiveInHierarchy());
    EXPECT_FALSE(plain.serifFatal.Get()->Object().ActiveInHierarchy());
    ASSERT_EQ(plain.colors.ColorKeys().size(), 1u);
    EXPECT_EQ(plain.colors.ColorKeys()[0].color, money->AdditionalColor());
}

TEST_F(OverlayWidgetsTest, AnOverlayShowsItsLastVisibleElementPopsInScalesWithTheZoomAndShrinksAway) {
    engine::SceneObject& root = Element(canvas, "Overlay");
    root.SetActive(false);
    auto& anchor = root.AddComponent<WorldAnchor>();
    // The lift at unit scale, set before the overlay awakes; the offsets expected below are
    // multiples of it.
    anchor.SetCanvasOffset({0, 40, 0});
    auto& overlay = root.AddComponent<UnitOverlay>();
    // The camera size at which the overlay has its full scale: the factor is 6 divided by the
    // current size.
    overlay.unitScaleCameraSize = 6;
    engine::SceneObject& first = Element(root, "First");
    auto& early = first.AddComponent<UnitOverlayElement>();
    engine::SceneObject& second = Element(root, "Second");
    auto& late = second.AddComponent<UnitOverlayElement>();
    root.SetActive(true);
    drawn.Camera().SetOrthographicSize(12);
    frames.Frame();
    // Elements stay in the list while hidden, so they can be shown later.
    EXPECT_EQ(overlay.Elements().size(), 2u);
    EXPECT_FALSE(first.ActiveInHierarchy()) << "nothing visible: nothing shown";
    EXPECT_FALSE(second.ActiveInHierarchy());

    early.IsVisible().SetValue(true);
    late.IsVisible().SetValue(true);
    frames.Frame();
    EXPECT_FALSE(first.ActiveInHierarchy());
    EXPECT_TRUE(second.ActiveInHierarchy()) << "the later sibling wins";
    late.IsVisible().SetValue(false);
    EXPECT_FALSE(first.ActiveInHierarchy()) << "evaluated at the end of the frame";
    frames.Frame();
    EXPECT_TRUE(first.ActiveInHierarchy());
    EXPECT_FALSE(second.ActiveInHierarchy());

    // A little more than the pop-in, so that only the zoom still affects the scale.
    frames.RunFor(UnitOverlay::PopDuration + 0.1);
    // 6 / 12 = 0.5 for the scale, and 40 * 0.5 = 20 for the lift.
    EXPECT_FLOAT_EQ(Node(root).Rect().localScale.x, 0.5f) << "zoomed out: smaller";
    EXPECT_FLOAT_EQ(anchor.CanvasOffset().y, 20);
    drawn.Camera().SetOrthographicSize(3);
    frames.Frame();
    // 6 / 3 = 2 is capped at 1 for the scale but not for the lift, which becomes 40 * 2 = 80.
    EXPECT_FLOAT_EQ(Node(root).Rect().localScale.x, 1) << "zoomed in: never above full size";
    EXPECT_FLOAT_EQ(anchor.CanvasOffset().y, 80) << "while the lift grows with the zoom";

    // Taken before Hide, since `root` must not be touched once the object is destroyed, while this
    // reference can still be asked.
    const engine::LifetimeRef life = root.Life();
    overlay.Hide();
    frames.RunFor(UnitOverlay::PopDuration + 0.1);
    EXPECT_FALSE(life.IsAlive()) << "destroyed once shrunk";
}

TEST_F(OverlayWidgetsTest, APeriodicElementIsSeenTwoSecondsInTen) {
    engine::SceneObject& root = Element(canvas, "Blink");
    auto& blink = root.AddComponent<UnitOverlayPeriodicElement>();
    EXPECT_DOUBLE_EQ(blink.Period(), 10);
    int seen = 0;
    // One period in steps of 1/60 s. Two visible seconds are 120 steps, and the tolerance of 0.3 s
    // allows 18 either way.
    const int steps = 600;
    for (int i = 0; i < steps; ++i) {
        frames.RunFor(10.0 / steps);
        // The element hides by scaling to nothing while its object stays active, so the scale
        // tells whether it is seen.
        if (Node(root).Rect().localScale.x > 0.01f) ++seen;
    }
    EXPECT_NEAR(seen * 10.0 / steps, 2.0, 0.3);
    // Wherever the blink stands in its cycle, switching off resets the scale at once, without
    // another frame.
    root.SetActive(false);
    EXPECT_FLOAT_EQ(Node(root).Rect().localScale.x, 0) << "stopped at nothing";
}

}  // namespace
