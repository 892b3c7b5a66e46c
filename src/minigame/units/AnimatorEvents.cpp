/*
 * Passes animation events on to the unit held in unitView; while that handle gives no unit, an
 * event does nothing.
 */
#include "minigame/units/AnimatorEvents.h"

#include "engine/objects/HandleField.h"
#include "minigame/units/UnitView.h"

namespace bw::minigame {

void AnimatorEvents::Fields(engine::FieldVisitor& v) {
    v("unitView", unitView);
}

void AnimatorEvents::Attack() {
    if (UnitView* unit = unitView.Get()) unit->Attack();
}

void AnimatorEvents::CompleteAttack() {
    if (UnitView* unit = unitView.Get()) unit->CompleteAttack();
}

void AnimatorEvents::Interact() {
    if (UnitView* unit = unitView.Get()) unit->Interact();
}

}  // namespace bw::minigame
