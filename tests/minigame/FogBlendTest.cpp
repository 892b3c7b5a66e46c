#include "minigame/FogBlend.h"

#include <gtest/gtest.h>

namespace bw::minigame {
namespace {

// At 60 frames a second, and at a slow 10, the fog reaches its colour exactly within half a second of
// game time; a paused game (no game time) changes nothing.
TEST(FogBlend, TheFogIsDoneWithinHalfASecondOfGameTime) {
    const engine::Color target = engine::Color::FromBytes(40, 20, 90);
    for (const float frame : {1.0f / 60, 0.1f}) {
        SCOPED_TRACE(frame);
        FogBlend blend(target);
        engine::Color fog = engine::Color::White();
        bool done = false;
        float elapsed = 0;
        while (!done && elapsed < 2) {
            fog = blend.Step(fog, frame, done);
            elapsed += frame;
        }
        EXPECT_TRUE(done);
        EXPECT_EQ(fog, target);
        EXPECT_LE(elapsed, 0.5f + frame);
    }
    FogBlend paused(target);
    bool done = false;
    EXPECT_EQ(paused.Step(engine::Color::White(), 0, done), engine::Color::White());
    EXPECT_FALSE(done);
}

TEST(FogBlend, AFogAlreadyAtItsColourIsDoneAtOnce) {
    const engine::Color target = engine::Color::FromBytes(40, 20, 90);
    FogBlend blend(target);
    bool done = false;
    EXPECT_EQ(blend.Step(target, 0.016f, done), target);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace bw::minigame
