#include "minigame/CameraShake.h"

#include <gtest/gtest.h>

namespace bw::minigame {
namespace {

// Frames of 10 ms: the offset keeps within its ranges, never rises, changes no faster than every 25 ms,
// and ends at zero once the shake's time is over.
TEST(CameraShake, AShakeMovesTheCameraAcrossAndInDepthForItsDuration) {
    CameraShake shake(0.3f, FloatRange(-0.5f, 0.5f), FloatRange(0.1f, 0.2f));
    EXPECT_EQ(shake.Offset(0), glm::vec3(0, 0, 0)) << "no shake before a start";
    shake.Start(1.0);
    int changes = 0;
    glm::vec3 last{0, 0, 0};
    for (int frame = 0; frame < 30; ++frame) {
        const glm::vec3 offset = shake.Offset(1.0 + frame * 0.01);
        EXPECT_EQ(offset.y, 0.0f);
        EXPECT_GE(offset.x, -0.5f);
        EXPECT_LE(offset.x, 0.5f);
        EXPECT_GE(offset.z, 0.1f);
        EXPECT_LE(offset.z, 0.2f);
        if (offset != last) ++changes;
        last = offset;
    }
    EXPECT_LE(changes, 12);
    EXPECT_EQ(shake.Offset(1.31), glm::vec3(0, 0, 0));
    EXPECT_FALSE(shake.IsRunning());
}

// A second start while the first runs: one shake, timed from the second start.
TEST(CameraShake, ASecondStartReplacesTheRunningShake) {
    CameraShake shake(0.5f, FloatRange(1, 2), FloatRange(1, 2));
    shake.Start(0);
    EXPECT_NE(shake.Offset(0), glm::vec3(0, 0, 0));
    shake.Start(0.3);
    EXPECT_TRUE(shake.IsRunning());
    EXPECT_NE(shake.Offset(0.6), glm::vec3(0, 0, 0)) << "the first shake would have ended at 0.5";
    EXPECT_EQ(shake.Offset(0.8), glm::vec3(0, 0, 0));
}

}  // namespace
}  // namespace bw::minigame
