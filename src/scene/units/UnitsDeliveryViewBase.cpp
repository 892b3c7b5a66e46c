#include "scene/units/UnitsDeliveryViewBase.h"

#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "engine/tasks/Await.h"
#include "scene/units/UnitView.h"

namespace bw {

int UnitsDeliveryViewBase::IsRequestedHash() {
    static const int hash = engine::Animator::StringToHash("IsRequested");
    return hash;
}

void UnitsDeliveryViewBase::Inject(engine::Container& container) {
    deliveries.clear();
    for (UnitsDeliveryViewBase* delivery : container.ResolveAll<UnitsDeliveryViewBase>())
        deliveries.emplace_back(delivery);
}

void UnitsDeliveryViewBase::Fields(engine::FieldVisitor& v) {
    v("animator", animator);
    v("spawnPlace", spawnPlace);
    v("spawnDuration", spawnDuration);
}

engine::CancellationToken UnitsDeliveryViewBase::LifeToken() {
    if (!hasLife) {
        life = engine::CancellationSource::LinkedTo(Life());
        hasLife = true;
    }
    return life.Token();
}

void UnitsDeliveryViewBase::Arrive() {
    ArriveAsync(LifeToken()).Forget();
}

engine::Task<> UnitsDeliveryViewBase::ArriveAsync(engine::CancellationToken token) {
    // The gate is tested again after each wait: another vehicle resumed in the same update may have taken
    // it. A vehicle that already stands at the gate announces the arrival again but brings no second group.
    const UnitsDeliveryViewBase* self = this;
    while (self->isPaused.Value()) {
        const bool free =
            co_await engine::WaitUntil([self] { return !self->isPaused.Value(); }, token).NoThrow();
        if (!free) co_return;
    }
    OnArriveBegin.Raise();
    holdsGate = true;
    for (const auto& delivery : deliveries) {
        if (delivery.Get() != this && delivery) delivery->isPaused.SetValue(true);
    }
    SetRequested(true);
}

void UnitsDeliveryViewBase::SetArrivalAnimated() {
    OnArriveEnd.Raise();
    OnArrived();
}

void UnitsDeliveryViewBase::Spawn(UnitView& unitView) {
    const engine::SceneObject* place = spawnPlace ? spawnPlace.Get() : &Object();
    unitView.Spawn(place->GetTransform().Position());
    OnSpawned.Raise(unitView);
}

void UnitsDeliveryViewBase::Departure() {
    ReleaseGate();
    SetRequested(false);
}

void UnitsDeliveryViewBase::ReleaseGate() {
    holdsGate = false;
    for (const auto& delivery : deliveries) {
        if (delivery.Get() != this && delivery) delivery->isPaused.SetValue(false);
    }
}

void UnitsDeliveryViewBase::SetRequested(bool requested) {
    // Asked in again while it is in: the drive-in under way (or done) is the one arrival.
    if (requested && this->requested) return;
    this->requested = requested;
    if (engine::Animator* driver = animator.Get()) {
        driver->SetBool(IsRequestedHash(), requested);
        return;
    }
    // Nothing plays a drive-in that would end the arrival: the vehicle is there at once.
    if (requested) SetArrivalAnimated();
}

void UnitsDeliveryViewBase::OnDestroy() {
    // A vehicle taken away at the gate lets the others come.
    if (holdsGate) ReleaseGate();
}

}  // namespace bw
