#include "minigame/DragInput.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "minigame/JoystickGeometry.h"

namespace bw::minigame {
namespace {

using Pointer = DragInput::Pointer;

Pointer Down(glm::vec2 at) {
    return {at, true, true, false};
}
Pointer Held(glm::vec2 at) {
    return {at, false, true, false};
}
Pointer Released(glm::vec2 at) {
    return {at, false, false, true};
}

// Any drag longer than a pixel is a direction of length 1; a shorter one keeps its raw length and turns
// the drag active above 0.1 pixel.
TEST(DragInput, ADragGivesADirectionAndTurnsActiveAboveATenthOfAPixel) {
    struct Case {
        float dx;
        bool active;
        float length;
    };
    for (const Case c :
         {Case{0.05f, false, 0.05f}, Case{0.5f, true, 0.5f}, Case{1, true, 1}, Case{30, true, 1}}) {
        SCOPED_TRACE(c.dx);
        DragInput drag;
        drag.Step(true, Down({100, 100}));
        const auto frame = drag.Step(true, Held({100 + c.dx, 100}));
        EXPECT_EQ(drag.IsActive(), c.active);
        EXPECT_NEAR(glm::length(drag.InputVector()), c.length, 1e-4f);
        EXPECT_TRUE(frame.changed);
        EXPECT_EQ(frame.change, drag.InputVector());
    }
}

TEST(DragInput, AReleaseResetsTheVectorInTheSameFrame) {
    DragInput drag;
    drag.Step(true, Down({10, 10}));
    drag.Step(true, Held({40, 10}));
    ASSERT_TRUE(drag.IsActive());
    drag.Step(true, Released({40, 10}));
    EXPECT_FALSE(drag.IsActive());
    EXPECT_EQ(drag.InputVector(), glm::vec2(0, 0));
    EXPECT_EQ(drag.StartVector(), glm::vec3(0, 0, 0));
}

// A press that began while reading was off has no start point: it never becomes active, not even once
// reading is on again; the next press does.
TEST(DragInput, APressBegunWhileDisabledNeverActivates) {
    DragInput drag;
    drag.Step(false, Down({10, 10}));
    drag.Step(false, Held({20, 10}));
    EXPECT_EQ(drag.InputVector(), glm::vec2(0, 0)) << "reset every frame while off";
    for (int frame = 0; frame < 3; ++frame) drag.Step(true, Held({60, 10}));
    EXPECT_FALSE(drag.IsActive());
    drag.Step(true, Released({60, 10}));
    drag.Step(true, Down({60, 10}));
    drag.Step(true, Held({90, 10}));
    EXPECT_TRUE(drag.IsActive());
}

TEST(JoystickGeometry, TheKnobNeverLeavesTheBasesHalfSizeEllipse) {
    const glm::vec2 base{200, 100};
    for (const glm::vec2 point :
         {glm::vec2{0, 0}, glm::vec2{50, 10}, glm::vec2{500, 0}, glm::vec2{-300, 400}, glm::vec2{100, 50}}) {
        SCOPED_TRACE(point.x);
        const glm::vec2 knob = KnobPosition(point, base);
        const float x = knob.x / (base.x / 2), y = knob.y / (base.y / 2);
        EXPECT_LE(x * x + y * y, 1.0f + 1e-5f);
    }
    EXPECT_EQ(KnobPosition({50, 10}, base), glm::vec2(50, 10)) << "inside, it follows the pointer";
    EXPECT_EQ(KnobPosition({500, 0}, base), glm::vec2(100, 0));
    EXPECT_EQ(KnobPosition({5, 5}, {0, 0}), glm::vec2(0, 0)) << "a base without size";
}

}  // namespace
}  // namespace bw::minigame
