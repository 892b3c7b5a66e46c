/*
 * Raises OnExitLevel each time a collider whose object carries the configured tag enters the
 * portal's trigger.
 */
#include "minigame/objects/PortalView.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw::minigame {

void PortalView::Fields(engine::FieldVisitor& v) {
    v("playerTag", playerTag);
}

void PortalView::OnTriggerEnter(engine::Collider& other) {
    if (other.Object().Tag() == playerTag) OnExitLevel.Raise();
}

}  // namespace bw::minigame
