#pragma once

#include <cstdint>

#include "engine/ui/ContentSizeFitter.h"

namespace bw {

// A content-size fitter that grows and shrinks towards what its content asks for at a rate of 16 per
// second of real time, one step a frame, and snaps once the remaining step is small.
class ContentSizeFitterSmoothed final : public engine::ContentSizeFitter {
public:
    static constexpr float Rate = 16;
    static constexpr float SnapStep = 0.381966f;

    float Fit(int axis, float current, float target, const engine::UiContext& context) override;
    bool TakeLayoutChange() override;

private:
    bool approaching[2] = {false, false};
    // The frame of the last step on each axis: the UI lays out twice a frame, and steps once.
    uint64_t steppedIn[2] = {UINT64_MAX, UINT64_MAX};
};

}  // namespace bw
