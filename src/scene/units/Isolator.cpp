/*
 * Keeps the scene in step with the isolator's events: an isolated unit loses its body, a released
 * one gets a new body placed at the exit. Start subscribes only when both the isolator and the
 * units' view were found, so the handler uses them unchecked.
 */
#include "scene/units/Isolator.h"

#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "logic/units/IsolatorController.h"
#include "scene/units/UnitView.h"
#include "scene/units/UnitsView.h"

namespace bw {

void Isolator::Inject(engine::Container& container) {
    isolator = container.TryResolve<IsolatorController>();
    unitsView = container.TryResolve<UnitsView>();
}

void Isolator::Fields(engine::FieldVisitor& v) {
    v("exitPlace", exitPlace);
}

void Isolator::Start() {
    if (!isolator || !unitsView) return;
    isolations = isolator->OnUnitIsolated.Subscribe(
        [this](UnitController* unit, bool isolated) { OnUnitIsolated(unit, isolated); });
}

void Isolator::OnDestroy() {
    isolations.Reset();
}

void Isolator::OnUnitIsolated(UnitController* unit, bool isolated) {
    if (!unit) return;
    if (isolated) {
        unitsView->DespawnUnit(unit);
        return;
    }
    unitsView->SpawnUnit(unit);
    UnitView* body = nullptr;
    // Looked up only after the spawn, which is what makes the body to be placed.
    if (!unitsView->TryGet(*unit, body)) return;
    // Without an exit place the component's own object marks the spot.
    const engine::SceneObject* place = exitPlace ? exitPlace.Get() : &Object();
    body->Spawn(place->GetTransform().Position());
}

}  // namespace bw
