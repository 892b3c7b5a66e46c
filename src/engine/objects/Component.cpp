/*
 * Leads from a component to its world and reports changes of the enabled flag there.
 */
#include "engine/objects/Component.h"

#include "engine/objects/World.h"

namespace bw::engine {

World& Component::GetWorld() const {
    return owner->GetWorld();
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // Without an owner, before Awake or under an inactive object, just the flag changes.
    if (!owner || !awoken || !owner->ActiveInHierarchy()) return;
    if (value) {
        owner->GetWorld().Activate(*this);
    } else {
        owner->GetWorld().Deactivate(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled && owner && owner->ActiveInHierarchy();
}

}  // namespace bw::engine
