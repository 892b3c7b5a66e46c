/*
 * Each call to Enable makes one box query around the object and damages the living player it
 * finds; nothing is remembered between calls.
 */
#include "minigame/objects/TrapView.h"

#include "engine/reflect/VectorField.h"
#include "minigame/units/FloorQuery.h"
#include "minigame/units/PlayerView.h"

namespace bw::minigame {

void TrapView::Fields(engine::FieldVisitor& v) {
    v("damage", damage);
    v("size", size);
    v("layers", layers);
}

void TrapView::Enable() {
    const auto query = FloorQuery<5>::Box(Object(), Object().GetTransform().Position(), size, layers);
    for (size_t i = 0; i < query.found.size(); ++i) {
        engine::Collider* collider = query.found[i];
        if (!collider || query.trigger[i]) continue;
        // The collider may sit on a child of the player's object, hence the search through
        // parents.
        PlayerView* player = collider->Object().GetComponentInParent<PlayerView>();
        if (player && !player->IsDead().Value()) player->Damage(damage);
    }
}

}  // namespace bw::minigame
