/*
 * Has the world destroy the component during its own Awake.
 */
#include "ui/effects/FrameRate.h"

#include "engine/objects/World.h"

namespace bw {

void FrameRate::Awake() {
    GetWorld().Destroy(*this);
}

}  // namespace bw
