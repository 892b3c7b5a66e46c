/*
 * Exposes the point's object id and offset to the field visitor under fixed names.
 */
#include "minigame/InteractableSpawnPoint.h"

#include "data/minigame/MiniGameIds.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"

namespace bw::minigame {

void InteractableSpawnPoint::Fields(engine::FieldVisitor& v) {
    v("id", id);
    v("offset", offset);
}

}  // namespace bw::minigame
