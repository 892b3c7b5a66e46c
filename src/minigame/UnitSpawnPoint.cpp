/*
 * Exposes the point's unit id, offset and rotation to the field visitor under fixed names.
 */
#include "minigame/UnitSpawnPoint.h"

#include "data/units/UnitId.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"

namespace bw::minigame {

void UnitSpawnPoint::Fields(engine::FieldVisitor& v) {
    v("unitId", unitId);
    v("offset", offset);
    v("rotate", rotate);
}

}  // namespace bw::minigame
