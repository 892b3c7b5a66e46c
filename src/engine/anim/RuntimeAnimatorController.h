#pragma once

#include <cstdint>

#include "engine/assets/Asset.h"

namespace bw::engine {

class AnimationClip;
class AnimatorController;

// What an animator runs: a controller, or an override table over one that plays other clips in place of
// some of the controller's.
class RuntimeAnimatorController : public Asset {
public:
    // The state machine; nullptr for an override table without one.
    virtual const AnimatorController* Controller() const = 0;
    // The clip played where the controller names `clip`.
    virtual const AnimationClip* Resolve(const AnimationClip* clip) const = 0;
    // Grows whenever Resolve may answer differently (an override was set), so that whoever keeps
    // something per resolved clip knows to drop it.
    virtual uint64_t Version() const { return 0; }
};

}  // namespace bw::engine
