#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "ui/effects/FrameRate.h"
#include "ui/effects/ObscureRect.h"
#include "ui/effects/RotationFromPosition.h"
#include "ui/kit/KitWorld.h"

using namespace bw;

namespace {

engine::RectF Px(float x, float y, float w, float h) {
    return {x, y, w, h};
}

TEST(ObscureRect, TheCameraDrawsOnlyAboveABottomBarWhileItIsOn) {
    test::KitWorld kit;
    engine::SceneObject& bar = kit.world.BeginConstruction("BottomBar", &kit.Canvas());
    engine::RectTransform& rect = bar.AddComponent<engine::UiElement>().Node().Rect();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5f, 0};
    rect.sizeDelta = {0, 300};
    bar.AddComponent<ObscureRect>().side = ObscureRect::Bottom;
    kit.world.FinishConstruction(bar);
    kit.Frame();
    kit.Frame();
    // Pixel rows are counted from the top: rows 0 to 500 are the 500 above the bar.
    EXPECT_EQ(kit.drawn.Camera().PixelRect(), Px(0, 0, 400, 500));

    // A taller bar takes more of the view.
    rect.sizeDelta.y = 400;
    kit.Frame();
    kit.Frame();
    EXPECT_EQ(kit.drawn.Camera().PixelRect(), Px(0, 0, 400, 400));

    bar.GetComponent<ObscureRect>()->SetEnabled(false);
    EXPECT_EQ(kit.drawn.Camera().PixelRect(), Px(0, 0, 400, 800));
}

TEST(ObscureRect, SidesAndMargins) {
    test::KitWorld kit;
    engine::SceneObject& panel = kit.Element(kit.Canvas(), "Panel", {0, 700}, {100, 100});
    kit.Frame();
    auto& obscure = panel.AddComponent<ObscureRect>();
    EXPECT_EQ(obscure.initialViewport, Px(0, 0, 400, 800));
    obscure.side = ObscureRect::Top | ObscureRect::Left;
    obscure.offset.bottom = 20;
    obscure.offset.right = 10;
    obscure.Apply();
    // Below the panel's bottom (at 680 with the margin) and right of its right side (110).
    EXPECT_EQ(kit.drawn.Camera().PixelRect(), Px(110, 120, 290, 680));
}

TEST(RotationFromPosition, RollsWithThePositionAlongItsAxis) {
    test::KitWorld kit;
    engine::SceneObject& wheel = kit.world.CreateObject("Wheel");
    auto& rotation = wheel.AddComponent<RotationFromPosition>();
    rotation.radius = 2;
    wheel.GetTransform().SetLocalPosition({glm::pi<float>(), 0, 0});
    kit.Frame();
    // Half a radian's worth of distance per unit of radius: pi / 2 → a quarter turn, clockwise.
    EXPECT_NEAR(rotation.AngleAt(wheel.GetTransform().Position()), -90, 1e-4);
    const glm::vec3 turned = wheel.GetTransform().Rotation() * glm::vec3(1, 0, 0);
    EXPECT_NEAR(turned.y, -1, 1e-5);
    rotation.invert = true;
    rotation.offset = 1;
    EXPECT_NEAR(rotation.AngleAt({0, 0, 0}), 180, 1e-4);
}

TEST(FrameRate, RemovesItself) {
    test::KitWorld kit;
    engine::SceneObject& object = kit.world.CreateObject("Object");
    object.AddComponent<FrameRate>();
    kit.Frame();
    EXPECT_EQ(object.GetComponent<FrameRate>(), nullptr);
}

}  // namespace
