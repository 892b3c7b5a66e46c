/*
 * Registers the object with the world's taps while it is enabled and forwards a tap to
 * OnUserInterested. A tap is dropped unless the units view, the body, its unit and its units
 * controller are all there and the unit is persisted.
 */
#include "scene/units/UnitClickable.h"

#include "engine/di/Container.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/objects/World.h"
#include "engine/world/WorldTaps.h"
#include "logic/units/UnitsController.h"
#include "scene/units/UnitView.h"
#include "scene/units/UnitsView.h"

namespace bw {

void UnitClickable::Inject(engine::Container& container) {
    unitsView = container.TryResolve<UnitsView>();
}

engine::Bounds UnitClickable::TapBounds() const {
    const auto* agent = Object().GetComponentInParent<engine::NavMeshAgent>();
    const float radius = agent ? agent->settings.radius : 0.5f;
    const float height = agent ? agent->settings.height : 1.0f;
    const glm::vec3 foot = Object().GetTransform().Position();
    // Centre and half sizes, standing on the foot: without an agent the defaults give a box 1 wide
    // and 1 high, centred 0.5 above it.
    return {foot + glm::vec3(0.0f, height / 2, 0.0f), glm::vec3(radius, height / 2, radius)};
}

void UnitClickable::OnTap() {
    UnitView* body = Object().GetComponentInParent<UnitView>();
    if (!unitsView || !body || !body->Unit() || !body->Units()) return;
    if (body->Units()->IsPersisted(*body->Unit())) unitsView->OnUserInterested.Raise(*body);
}

void UnitClickable::OnEnable() {
    if (auto* taps = GetWorld().Services().Find<engine::WorldTaps>()) tapping = taps->Add(*this);
}

void UnitClickable::OnDisable() {
    tapping.Reset();
}

void UnitClickable::OnDestroy() {
    tapping.Reset();
}

}  // namespace bw
