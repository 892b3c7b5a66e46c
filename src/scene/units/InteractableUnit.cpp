/*
 * Ties a unit's body to the shared interaction machinery: the view is taken from the same object,
 * the clock from the container if it has one, and each activity becomes a UnitInteraction that
 * refers back to this target.
 */
#include "scene/units/InteractableUnit.h"

#include "engine/di/Container.h"
#include "logic/schedule/ScheduleController.h"
#include "scene/units/UnitView.h"

namespace bw {

InteractableUnit::InteractableUnit() = default;
InteractableUnit::~InteractableUnit() = default;

void InteractableUnit::Awake() {
    entity = GetComponent<UnitView>();
}

void InteractableUnit::Inject(engine::Container& container) {
    Interactable::Inject(container);
    schedule = container.TryResolve<ScheduleController>();
}

std::unique_ptr<UnitInteraction> InteractableUnit::CreateAction(UnitActionInfo& activity, IActorView& actor) {
    return std::make_unique<UnitInteraction>(activity, *this, actor);
}

}  // namespace bw
