/*
 * Compares Easing::Evaluate with a table of known points, then checks both ends of the curves from
 * enum value 0 up to InOutBounce, and lastly that OutElastic rises above 1.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using namespace bw::engine;

TEST(Easing, CurvesAtFixedPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},      {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InSine, 0.5f, 0.2928932f},  {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.5f, 0.5f},     {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f},  {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},   {Ease::InOutExpo, 0.5f, 0.5f},
        {Ease::InCirc, 0.6f, 0.2f},        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f}, {Ease::InOutBounce, 0.5f, 0.5f},
    };
    // The points follow from the usual formulas. InExpo at 0.5 is 2^(10 * 0.5 - 10) = 2^-5 =
    // 0.03125, InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2, and InBounce mirrors OutBounce: 1 -
    // 0.765625 = 0.234375.
    for (const auto& c : cases) {
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
    }
    // Every curve starts at 0 and ends at 1.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        // The curves are reached by casting the counter, so a value added after InOutBounce is not
        // covered until the loop's bound moves.
        EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 0), 0, 1e-5f) << e;
        EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 1), 1, 1e-5f) << e;
    }
    // Elastic curves overshoot on their way.
    EXPECT_GT(Easing::Evaluate(Ease::OutElastic, 0.1f), 1.0f);
}
