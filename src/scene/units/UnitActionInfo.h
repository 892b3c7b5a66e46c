#pragma once

#include "engine/reflect/FieldVisitor.h"
#include "scene/interaction/ActionInfo.h"

namespace bw {

// An activity that one unit performs on another unit (or on itself): optionally for a fixed length of
// game time instead of the length of the actor's clip.
class UnitActionInfo final : public ActionInfo {
public:
    // Game seconds; 0 or less for none.
    float forcedDuration = 0;

    bool HasForcedDuration() const { return forcedDuration > 0; }
    float ForcedDurationSeconds() const { return forcedDuration; }

    void Fields(engine::FieldVisitor& v) {
        ActionInfo::Fields(v);
        v("forcedDuration", forcedDuration);
    }
};

}  // namespace bw
