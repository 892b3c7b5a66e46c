/*
 * Checks the widgets that decorate a button: colours that follow its state, colours that follow a
 * trade price, press effects, and events raised on a change of interactability. Each test gets a
 * widget world from the fixture and has AddButton assemble a complete button, passing a callback
 * that adds the components under test before the object wakes. State is then changed through the
 * button or the money slot, frames are stepped, and the look is read back from the face, outline
 * and label. The trade tests extend the same fixture with a container that injects the trade
 * button.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/trade/MoneyAds.h"
#include "core/trade/MoneyHard.h"
#include "core/trade/MoneySoft.h"
#include "core/trade/TradeButton.h"
#include "core/trade/TradeController.h"
#include "core/trade/TradeFixture.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/log/ScopedCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/controls/ButtonPlus.h"
#include "ui/effects/AdvancedOutline.h"
#include "ui/widgets/ButtonColor.h"
#include "ui/widgets/ButtonFX.h"
#include "ui/widgets/ButtonInteractableAction.h"
#include "ui/widgets/TradeButtonColor.h"
#include "ui/widgets/WidgetWorld.h"

using namespace bw;
using Colors = ButtonColor::Colors;

namespace {

constexpr engine::Color Red{1, 0, 0, 1};
constexpr engine::Color Green{0, 1, 0, 1};
constexpr engine::Color Blue{0, 0, 1, 1};
constexpr engine::Color Grey{0.5f, 0.5f, 0.5f, 1};

Colors Set(engine::Color face, engine::Color border, engine::Color text) {
    return Colors{face, border, text};
}

class ButtonWidgetsTest : public testing::Test, public test::WidgetWorld {
protected:
    // A button with a face image, a border outline and a "Label" text, made whole before it wakes, with
    // `decorate` adding the components under test.
    template <class Decorate>
    engine::SceneObject& AddButton(const std::string& name, Decorate decorate) {
        engine::SceneObject& object = world.BeginConstruction(name, &canvas);
        // With both anchors in one corner, sizeDelta is the actual size, 120 by 40. The shake test
        // depends on the smaller side being 40.
        engine::RectTransform& rect = object.AddComponent<engine::UiElement>().Node().Rect();
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.anchoredPosition = {100, 100};
        rect.sizeDelta = {120, 40};
        engine::UiNode& node = NodeOf(object);
        node.AddComponent<engine::Image>();
        node.AddComponent<AdvancedOutline>();
        node.AddComponent<ButtonPlus>();
        // The label has to exist before decorate runs, because callbacks look it up by name to
        // change its rotation.
        engine::SceneObject& label = world.CreateObject("Label", &object);
        label.AddComponent<engine::UiElement>();
        NodeOf(label).AddComponent<engine::Text>();
        decorate(object);
        world.FinishConstruction(object);
        return object;
    }
    // Names the child whose text is coloured and gives the two states plain green and plain grey
    // sets, so one compared colour tells which state is showing. Call it from a decorate callback,
    // before the button wakes.
    static ButtonColor& AddColors(engine::SceneObject& object) {
        auto& colors = object.AddComponent<ButtonColor>();
        colors.text = "Label";
        colors.interactable = Set(Green, Green, Green);
        colors.nonInteractable = Set(Grey, Grey, Grey);
        return colors;
    }
    struct Look {
        engine::Color face, border, text;
    };
    // Works for buttons made by AddButton alone: the image, outline and label are dereferenced
    // without a check.
    static Look ShownBy(engine::SceneObject& object) {
        engine::UiNode& node = NodeOf(object);
        return {node.GetComponent<engine::Image>()->color, node.GetComponent<AdvancedOutline>()->color,
                NodeOf(*object.Find("Label")).GetComponent<engine::Text>()->color};
    }
    static ButtonPlus& Plus(engine::SceneObject& object) {
        return *NodeOf(object).GetComponent<ButtonPlus>();
    }
    static float ScaleOf(engine::SceneObject& object) { return NodeOf(object).Rect().localScale.x; }

    engine::UiPointer pointer;
};

TEST_F(ButtonWidgetsTest, ButtonColorFollowsInteractabilityAndANewSetAppliesAtOnce) {
    engine::SceneObject& object = AddButton("Button", [](engine::SceneObject& o) { AddColors(o); });
    Frame();
    EXPECT_EQ(ShownBy(object).face, Green);
    EXPECT_EQ(ShownBy(object).text, Green);
    // Setting the field does not recolour by itself; the change is picked up during the next
    // frame.
    Plus(object).interactable = false;
    Frame();
    EXPECT_EQ(ShownBy(object).face, Grey);
    EXPECT_EQ(ShownBy(object).border, Grey);
    EXPECT_EQ(ShownBy(object).text, Grey);

    auto& colors = *object.GetComponent<ButtonColor>();
    // The button shows its non-interactable set at this point, so the new set is stored and its
    // colours appear once the button is interactable again.
    colors.SetInteractable(Set(Red, Blue, Red));
    EXPECT_EQ(ShownBy(object).face, Grey) << "stored for when it is interactable";
    Plus(object).interactable = true;
    Frame();
    EXPECT_EQ(ShownBy(object).face, Red);
    EXPECT_EQ(ShownBy(object).border, Blue);
    // Applied without a frame in between, to the face and the border alone. The text stays Red
    // from the set stored above.
    colors.SetButtonState(Set(Grey, Green, Blue));
    EXPECT_EQ(ShownBy(object).face, Grey);
    EXPECT_EQ(ShownBy(object).border, Green);
    EXPECT_EQ(ShownBy(object).text, Red) << "the text keeps its colour";

    // Switched off, it stops following.
    colors.SetEnabled(false);
    // The border is the telling part here: the face is already Grey, but following the state would
    // also have turned the Green border Grey.
    Plus(object).interactable = false;
    Frame();
    EXPECT_EQ(ShownBy(object).face, Grey);
    EXPECT_EQ(ShownBy(object).border, Green);
}

// A trade button priced in crystals over the game's trade: it stays interactable and is tradable while
// the crystals suffice.
class TradeColorTest : public ButtonWidgetsTest {
protected:
    // The slot and the trade info are registered as existing instances that the fixture keeps
    // owning; the container must not outlive them.
    TradeColorTest() {
        engine::ContainerBuilder builder;
        builder.RegisterInstance(info);
        builder.RegisterInstance(*slot);
        builder.RegisterEntryPoint<TradeController>();
        scope = builder.Build("trade");
    }

    // Builds a button whose colours are driven by its price. The non-payable set has a Red border,
    // which sets it apart from the all-grey non-interactable set of AddColors, so a test can tell
    // which component coloured the button. The price is moved into the component, so the callback
    // can run just once per call.
    engine::SceneObject& AddTradeButton(std::unique_ptr<IMoney> price, Colors softColors) {
        engine::SceneObject& object = AddButton("Trade", [&](engine::SceneObject& o) {
            auto& trade =
                NodeOf(o).AddComponent<TradeButton>(TradeButton::TradeAction::Pay, std::move(price));
            // The button reference and the injected services are put in place while the object is
            // still under construction, before the trade button wakes.
            trade.button = NodeOf(o).GetComponent<ButtonPlus>();
            scope->Inject(trade);
            AddColors(o);
            auto& colors = o.AddComponent<TradeButtonColor>();
            colors.soft = softColors;
            colors.hard = Set(Blue, Blue, Blue);
            colors.ads = Set(Red, Red, Red);
            colors.nonPayable = Set(Grey, Red, Grey);
        });
        Frame();
        return object;
    }
    void SetCrystals(double amount) {
        slot->GetMoney("Hard").SetValue(amount);
        Frame();
    }

    // Declaration order matters: the slot is made from the records, and the scope comes last so
    // that it is destroyed before the slot and info it refers to.
    test::TradeRecords records;
    std::unique_ptr<TradeSlot> slot = records.Fresh();
    TradeInfo info;
    std::unique_ptr<engine::Container> scope;
};

TEST_F(TradeColorTest, TakesTheSetOfThePriceKindWhilePayableAndTheNotPayableSetOtherwise) {
    engine::SceneObject& object = AddTradeButton(std::make_unique<MoneyHard>(10), Set(Green, Green, Green));
    EXPECT_EQ(ShownBy(object).face, Grey) << "no crystals: not payable";
    EXPECT_EQ(ShownBy(object).border, Red);
    // Having exactly the price is enough: 10 crystals pay for 10.
    SetCrystals(10);
    EXPECT_EQ(ShownBy(object).face, Blue) << "the hard set";
    EXPECT_EQ(ShownBy(object).text, Blue);

    // A new price of another kind takes that kind's set.
    NodeOf(object).GetComponent<TradeButton>()->SetMoney(std::make_unique<test::AnyMoney>("Hard", 5));
    Frame();
    EXPECT_EQ(ShownBy(object).face, Green) << "any other price: the soft set";

    const auto& colors = *object.GetComponent<TradeButtonColor>();
    const MoneyAds video;
    EXPECT_EQ(colors.ColorsFor(&video).face, Red);
    EXPECT_EQ(colors.ColorsFor(nullptr).face, Green);
}

TEST_F(TradeColorTest, ATransparentSetLeavesTheColoursButNotPayableStillApplies) {
    const engine::Color clear{1, 1, 1, 0};
    slot->GetMoney("Soft").SetValue(20);
    // Only the face is transparent, yet the Red border and text are not applied either: a clear
    // face makes the whole set count as absent.
    engine::SceneObject& object = AddTradeButton(std::make_unique<MoneySoft>(10), Set(clear, Red, Red));
    EXPECT_EQ(ShownBy(object).face, Green) << "tradable: the transparent soft set changes nothing";
    EXPECT_EQ(ShownBy(object).border, Green);
    slot->GetMoney("Soft").SetValue(5);
    Frame();
    EXPECT_EQ(ShownBy(object).face, Grey);
    EXPECT_EQ(ShownBy(object).border, Red);
    // Being payable again does not bring the earlier green back. The soft set is skipped, so
    // whatever was applied last, here the non-payable set, remains.
    slot->GetMoney("Soft").SetValue(20);
    Frame();
    EXPECT_EQ(ShownBy(object).face, Grey) << "tradable again: still left as it is";
}

TEST_F(ButtonWidgetsTest, TradeButtonColorWithoutAButtonColorLogsAndDoesNothing) {
    // The capture has to be open before the button is made, since the error may be logged as soon
    // as the component wakes.
    engine::ScopedCapture log;
    AddButton("Bare", [](engine::SceneObject& o) { o.AddComponent<TradeButtonColor>(); });
    Frame();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "needs a ButtonColor"));
}

TEST_F(ButtonWidgetsTest, APressPopsAndSettlesTheButtonAboveItsScreenUntilTheReleaseEnds) {
    // The lifted button is expected one above its screen's order: 40 becomes 41.
    canvas.GetComponent<engine::UiCanvas>()->SetSortingOrder(40);
    engine::SceneObject& object =
        AddButton("Button", [](engine::SceneObject& o) { o.AddComponent<ButtonFX>(); });
    Frame();
    Plus(object).OnPointerDown(pointer);
    const engine::Canvas* lifted = object.GetComponent<ButtonFX>()->ButtonCanvas();
    ASSERT_NE(lifted, nullptr);
    EXPECT_TRUE(lifted->overrideSorting);
    EXPECT_EQ(lifted->sortingOrder, 41);

    // 1.4142135 at 0.0763932 s, then 0.8740321 at 0.2 s, in frames of a millisecond.
    float peak = 0;
    // The 76 steps stop at 0.076 s, just short of the peak, and the 124 after them bring the total
    // to 0.2 s, where the press has settled.
    for (int i = 0; i < 76; ++i) {
        Frame(0.001);
        peak = std::max(peak, ScaleOf(object));
    }
    EXPECT_NEAR(peak, ButtonFX::PopScale, 0.01f);
    RunFor(0.124, 0.001);
    EXPECT_NEAR(ScaleOf(object), ButtonFX::SettleScale, 1e-3f);

    Plus(object).OnPointerUp(pointer);
    // At 0.1 s the release is still scaling and the lift has to hold; by 0.22 s the scale is back
    // at 1 and the sorting override is dropped.
    RunFor(0.1);
    EXPECT_TRUE(lifted->overrideSorting) << "lifted while it scales back";
    RunFor(0.12);
    EXPECT_FLOAT_EQ(ScaleOf(object), 1);
    EXPECT_FALSE(lifted->overrideSorting);
}

// A press turns the turning place by the set angle over 0.2 s; the release turns it back to the angle it had
// when the effect woke, at once or over the set time. Angles and times under 2^-12 count as none.
TEST_F(ButtonWidgetsTest, APressTurnsTheButtonAndTheReleaseTurnsItBack) {
    struct Case {
        const char* name;
        const char* place;  // the turning place ("": the button)
        float pressRotation;
        float restoreSeconds;
        float pressedAt;  // the place's angle 0.2 s into the press
    };
    // Each place starts at 10 degrees, so the expected angle is 10 plus the rotation: 10 + 30 = 40
    // and 10 - 45 = -35. The value 1/8192 is 2^-13, just under the limit, and so leaves the angle
    // at 10 or restores it at once.
    const Case cases[] = {
        {"turned by the set angle, back at once", "", 30, 0, 40},
        {"the other way", "", -45, 0, -35},
        {"a restore under 2^-12 is at once", "", 30, 1.0f / 8192, 40},
        {"back over the set time", "", 30, 0.5f, 40},
        {"an angle under 2^-12 does not turn", "", 1.0f / 8192, 0, 10},
        {"the label turns, not the button", "Label", 30, 0, 40},
    };
    for (const Case& c : cases) {
        engine::SceneObject& object = AddButton(c.name, [&](engine::SceneObject& o) {
            // Set before waking because this is the angle the effect remembers. Being non-zero, it
            // also shows that the release returns to the remembered angle and not to 0.
            NodeOf(c.place[0] ? *o.Find(c.place) : o).Rect().localRotation = 10;
            auto& fx = o.AddComponent<ButtonFX>();
            fx.pressRotationPlace = c.place;
            fx.pressRotation = c.pressRotation;
            fx.pressRestoreRotationDuration = c.restoreSeconds;
        });
        engine::RectTransform& turning = NodeOf(c.place[0] ? *object.Find(c.place) : object).Rect();
        Frame();
        Plus(object).OnPointerDown(pointer);
        RunFor(0.1, 0.001);
        if (c.pressedAt != 10) {
            // Halfway in time is halfway in angle with an in-out ease.
            EXPECT_NEAR(turning.localRotation, 10 + (c.pressedAt - 10) * 0.5f, 0.5f) << c.name;
        }
        // Together with the first 0.1 s this makes 0.21 s, just past the end of the turn.
        RunFor(0.11, 0.001);
        EXPECT_FLOAT_EQ(turning.localRotation, c.pressedAt) << c.name;
        if (c.place[0]) {
            EXPECT_FLOAT_EQ(NodeOf(object).Rect().localRotation, 0) << c.name;
        }

        Plus(object).OnPointerUp(pointer);
        // A timed restore must not move anything at the moment of release. The bounds inside
        // assume a positive rotation; a timed case with a negative one would need them swapped.
        // Without a restore time, the angle is checked after the release with no frame in between.
        if (c.restoreSeconds >= ButtonFX::Negligible) {
            EXPECT_FLOAT_EQ(turning.localRotation, c.pressedAt) << c.name;
            RunFor(c.restoreSeconds * 0.5);
            EXPECT_LT(turning.localRotation, c.pressedAt) << c.name;
            EXPECT_GT(turning.localRotation, 10) << c.name;
            RunFor(c.restoreSeconds * 0.5 + 0.05);
        }
        EXPECT_FLOAT_EQ(turning.localRotation, 10) << c.name;
        world.Destroy(object);
        Frame();
    }
}

TEST_F(ButtonWidgetsTest, NoShakesSidewaysByAnEighthOfTheSmallerSideAndEndsInPlace) {
    engine::SceneObject& object =
        AddButton("Button", [](engine::SceneObject& o) { o.AddComponent<ButtonFX>(); });
    Frame();
    Plus(object).OnPointerDown(pointer);
    Frame();
    auto& fx = *object.GetComponent<ButtonFX>();
    // Called one frame into the press. The scale is read before another frame runs, so the shake
    // has to finish the press itself and not leave it running alongside.
    fx.AnimateNo();
    EXPECT_FLOAT_EQ(ScaleOf(object), ButtonFX::SettleScale) << "the press completed first";
    const glm::vec2 rest = NodeOf(object).Rect().anchoredPosition;
    float widest = 0;
    int crossings = 0;
    float previous = 0;
    for (int i = 0; i < 330; ++i) {
        Frame(0.001);
        const glm::vec2 at = NodeOf(object).Rect().anchoredPosition;
        EXPECT_FLOAT_EQ(at.y, rest.y);
        const float offset = at.x - rest.x;
        widest = std::max(widest, std::abs(offset));
        // A frame landing exactly on zero counts as the crossing, and the next one does not count
        // again because previous is then 0. Each vibration swings both ways, hence two crossings
        // for each.
        if ((previous < 0 && offset >= 0) || (previous > 0 && offset <= 0)) ++crossings;
        previous = offset;
    }
    // An eighth of the 40-unit side is 5, so the widest offset must lie between 4 and 5. The lower
    // bound allows for a shake that fades or peaks between frames.
    EXPECT_LE(widest, 0.125f * 40 + 1e-4f);
    EXPECT_GT(widest, 0.125f * 40 * 0.8f);
    EXPECT_EQ(crossings, 2 * ButtonFX::NoVibrations);
    EXPECT_EQ(NodeOf(object).Rect().anchoredPosition, rest);
}

TEST_F(ButtonWidgetsTest, ButtonFXWithoutAGameControlSwitchesItselfOff) {
    engine::SceneObject& object = Shown(canvas, "Plain", {0, 0}, {50, 50});
    auto& fx = object.AddComponent<ButtonFX>();
    Frame();
    EXPECT_FALSE(fx.Enabled());
}

TEST_F(ButtonWidgetsTest, InteractableActionRaisesTheEventOfEachStateTheCurrentOneFirst) {
    engine::SceneObject& on = Shown(canvas, "On", {0, 0}, {10, 10});
    engine::SceneObject& off = Shown(canvas, "Off", {0, 0}, {10, 10});
    engine::SceneObject& object = AddButton("Button", [&](engine::SceneObject& o) {
        auto& action = o.AddComponent<ButtonInteractableAction>();
        // Each call names a target, a method and its argument as text. Both events set both
        // objects, so the objects show which event was raised last, and the first frame must raise
        // one although nothing has changed yet.
        action.onInteractable.calls = {{on, "SetActive", "true"}, {off, "SetActive", "false"}};
        action.onNonInteractable.calls = {{on, "SetActive", "false"}, {off, "SetActive", "true"}};
    });
    Frame();
    EXPECT_TRUE(on.ActiveSelf());
    EXPECT_FALSE(off.ActiveSelf());
    Plus(object).interactable = false;
    Frame();
    EXPECT_FALSE(on.ActiveSelf());
    EXPECT_TRUE(off.ActiveSelf());
}

}  // namespace
