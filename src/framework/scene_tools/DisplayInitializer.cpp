/*
 * Applies the chosen frame rate on enabling and keeps loaded sleep settings in range.
 */
#include "framework/scene_tools/DisplayInitializer.h"

#include <algorithm>

#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

void DisplayInitializer::Fields(engine::FieldVisitor& v) {
    v("sleepMode", sleepMode);
    v("customSleepTimeout", customSleepTimeout);
    v("frameRate", frameRate);
    // A negative time-out would read as a mode code: in Custom mode, SleepTime would return -1,
    // the same as NeverSleep.
    if (v.IsLoading()) customSleepTimeout = std::max(customSleepTimeout, 0);
}

void DisplayInitializer::OnEnable() {
    // Default is -1, not a rate, so it is replaced by 60.
    const int rate = frameRate == FrameRate::Default ? PlatformFrameRate : static_cast<int>(frameRate);
    GetWorld().Loop().GetTime().SetTargetFrameRate(rate);
}

}  // namespace bw
