#pragma once

namespace bw {

// Easing curves over [0, 1] and soft limits that grow logarithmically past their limit.
class Ease {
public:
    static float EaseIn(float p);
    static float EaseOut(float p);
    static float EaseInOut(float p);
    // 0 at t = 0 and 1 at t = 1, overshooting 1 in between when force > 0; force 0 is EaseOut.
    static float BackOut(float t, float force);
    static float ElasticOut(float t, float period, float fade);
    // 0 at t = 0, farValue at t = farT, towards 1 as t grows.
    static float SaturateAtInfinity(float t, float farT, float farValue);
    // Both soft limits are continuous at the limit with slope 1 there.
    static double SmoothLimitFast(double requested, double limit);
    static double SmoothLimitSlow(double requested, double limit);
};

}  // namespace bw
