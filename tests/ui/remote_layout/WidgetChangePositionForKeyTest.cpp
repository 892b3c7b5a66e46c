/*
 * Drives a widget that moves a UI element to the place matching a remote key's value, and checks
 * the move frame by frame. The fixture sets two panels side by side with a button in the left one,
 * and gives the mover four places, two of them for the value "0". Once the mover is constructed,
 * successive frames apply the parent, the anchors, the offsets, the position and last the scale.
 * The other cases cover an absent key, a value without a place, and a button destroyed halfway.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "engine/objects/World.h"
#include "ui/GameTypes.h"
#include "ui/kit/KitWorld.h"
#include "ui/remote_layout/WidgetChangePositionForKey.h"

using namespace bw;

namespace {

// A button in a left panel, and a right panel it may move to; the layout's places for values "0" and "2".
struct MovingButton : test::KitWorld {
    engine::SceneObject& canvas = Canvas();
    engine::SceneObject& left = Element(canvas, "Left", {0, 0}, {200, 800});
    engine::SceneObject& right = Element(canvas, "Right", {200, 0}, {200, 800});
    engine::SceneObject& button = Element(left, "Button", {20, 20}, {100, 40});
    engine::UiNode& node = NodeOf(button);

    // The anchors stretch the element along its parent's top edge, so the x offsets decide the
    // width, while the height comes from `size` and the y from `position`.
    static PlaceForValue Place(std::string value, engine::SceneObject& parent, float y) {
        PlaceForValue place;
        place.value = std::move(value);
        place.rect = engine::UiElement::Of(parent);
        place.anchorMin = {0, 1};
        place.anchorMax = {1, 1};
        place.offsetMin = {10, 0};
        place.offsetMax = {-30, 0};
        place.position = {5, y};
        place.size = {0, 64};
        return place;
    }

    WidgetChangePositionForKey& Mover(std::vector<KeyInfo> keys) {
        // Half scale makes the last step visible: a finished move ends at 1, an untouched button
        // stays at 0.5.
        node.Rect().localScale = {0.5f, 0.5f};
        // The fields are filled before FinishConstruction, so the widget has its keys and places
        // when its construction ends.
        engine::SceneObject& object = world.BeginConstruction("Mover", &canvas);
        auto& mover = object.AddComponent<WidgetChangePositionForKey>();
        mover.keys = std::make_shared<RemoteBalanceKeysInfo>(std::move(keys));
        mover.moveTransform = engine::UiElement::Of(button);
        // The order matters for "0": the right panel's entry at -50 comes before the left panel's
        // at -300.
        mover.placeForValues = {Place("1", left, -100), Place("0", right, -50), Place("2", right, -200),
                                Place("0", left, -300)};
        world.FinishConstruction(object);
        return mover;
    }
};

TEST(WidgetChangePositionForKey, MovesInFourOneFrameStepsToThePlaceOfTheValue) {
    MovingButton fixture;
    fixture.Frame();
    fixture.Mover({{"location_open_type", "2"}});
    fixture.Frame();
    EXPECT_EQ(fixture.node.Parent(), &MovingButton::NodeOf(fixture.right)) << "first under the new parent";
    EXPECT_EQ(fixture.button.Parent(), &fixture.right);
    EXPECT_EQ(fixture.node.Rect().anchorMin, glm::vec2(0, 0)) << "the anchors wait a frame";
    EXPECT_EQ(fixture.node.WorldRect().Min(), glm::vec2(20, 20)) << "re-parented in place on the screen";
    fixture.Frame();
    EXPECT_EQ(fixture.node.Rect().anchorMin, glm::vec2(0, 1));
    EXPECT_EQ(fixture.node.Rect().anchorMax, glm::vec2(1, 1));
    EXPECT_NE(fixture.node.Rect().OffsetMin(), glm::vec2(10, -200)) << "the offsets wait a frame";
    fixture.Frame();
    // The x values come from the place's offsets, but y is already the position's -200 rather than
    // the offsets' 0.
    EXPECT_EQ(fixture.node.Rect().OffsetMin(), glm::vec2(10, -200));
    EXPECT_EQ(fixture.node.Rect().OffsetMax(), glm::vec2(-30, -200));
    fixture.Frame();
    EXPECT_EQ(fixture.node.Rect().anchoredPosition, glm::vec2(5, -200));
    EXPECT_EQ(fixture.node.Rect().localScale, glm::vec2(0.5f, 0.5f)) << "the scale comes last";
    fixture.Frame();
    EXPECT_EQ(fixture.node.Rect().localScale, glm::vec2(1, 1));
    const engine::RectF placed = fixture.node.LayoutRect();
    EXPECT_FLOAT_EQ(placed.h, 64) << "the place's height";
    // The panel is 200 wide and the offsets take 10 on the left and 30 on the right: 200 - 10 - 30
    // = 160.
    EXPECT_FLOAT_EQ(placed.w, 160) << "the horizontal extent of the offsets' x values";
    EXPECT_FLOAT_EQ(placed.y, 800 - 200) << "its pivot at the place's position below the top";
}

TEST(WidgetChangePositionForKey, AnAbsentKeyTakesTheFirstPlaceForZeroAndNoMatchStays) {
    {
        MovingButton fixture;
        fixture.Mover({});
        fixture.Frames(5);
        EXPECT_EQ(fixture.node.Parent(), &MovingButton::NodeOf(fixture.right)) << "the first entry \"0\"";
        EXPECT_EQ(fixture.node.Rect().anchoredPosition, glm::vec2(5, -50));
    }
    {
        MovingButton fixture;
        fixture.Mover({{"location_open_type", "7"}});
        fixture.Frames(5);
        EXPECT_EQ(fixture.node.Parent(), &MovingButton::NodeOf(fixture.left));
        EXPECT_EQ(fixture.node.Rect().anchoredPosition, glm::vec2(20, 20));
        EXPECT_EQ(fixture.node.Rect().localScale, glm::vec2(0.5f, 0.5f)) << "nothing moves";
    }
}

TEST(WidgetChangePositionForKey, AnElementDestroyedOnTheWayEndsTheMove) {
    MovingButton fixture;
    fixture.Mover({{"location_open_type", "2"}});
    fixture.Frame();
    // The button is already under the right panel here, so an empty child list afterwards shows
    // that the remaining steps put nothing back.
    fixture.world.Destroy(fixture.button);
    fixture.Frames(5);
    EXPECT_EQ(fixture.right.Children().size(), 0u);
}

}  // namespace
