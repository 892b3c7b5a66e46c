#pragma once

#include <cstdint>

#include "engine/objects/Component.h"

namespace bw {

// Sets the game's target frame rate whenever it is enabled. Its sleep settings say how long the screen
// may stay on untouched; the desktop has no such setting, so only SleepTime reads them.
class DisplayInitializer : public engine::Component {
public:
    enum class FrameRate : int32_t { Default = -1, FPS_30 = 30, FPS_60 = 60, FPS_90 = 90, FPS_120 = 120 };
    enum class SleepMode : int32_t { SystemSetting = -2, NeverSleep = -1, Custom = 0 };

    // The frame rate of FrameRate::Default on this platform.
    static constexpr int PlatformFrameRate = 60;

    SleepMode sleepMode = SleepMode::SystemSetting;
    int32_t customSleepTimeout = 60;
    FrameRate frameRate = FrameRate::Default;

    void Fields(engine::FieldVisitor& v) override;

    // The custom time-out (seconds) in Custom mode, else the mode's own code.
    int32_t SleepTime() const {
        return sleepMode == SleepMode::Custom ? customSleepTimeout : static_cast<int32_t>(sleepMode);
    }

protected:
    void OnEnable() override;
};

}  // namespace bw
