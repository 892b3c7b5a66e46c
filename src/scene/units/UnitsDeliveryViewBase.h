#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "engine/text/TimeSpan.h"
#include "foundation/Event.h"
#include "foundation/ReactiveValue.h"

namespace bw {

class UnitView;

// A vehicle that drives up to the location's gate, lets its units step out at its spawn place and leaves:
// the guests' vehicle, the visitors' and the hearse. Only one vehicle stands at the gate at a time: while
// one arrives the scene's other vehicles are paused and wait, and its departure releases them. The drive-in
// is the animator's "IsRequested" true, the drive-out false; the drive-in clip ends by calling
// SetArrivalAnimated, and what the vehicle does then is its own (OnArrived).
class UnitsDeliveryViewBase : public engine::Component, public engine::IInjectable {
public:
    // The share of the time budget per delivered unit waited before a unit steps out; the rest after.
    static constexpr double PreSpawnShare = 0.381966;
    static constexpr double PostSpawnShare = 0.618034;

    static int IsRequestedHash();

    // Waits while another vehicle is at the gate, then drives in; a vehicle already in announces its
    // arrival again and brings nothing more. Ends with the component.
    void Arrive();
    // The end of the drive-in.
    void SetArrivalAnimated();
    // Places a delivered body at the spawn place.
    void Spawn(UnitView& unitView);
    // Releases the other vehicles and drives out.
    void Departure();

    engine::TimeSpan PreSpawnDelay() const {
        return engine::TimeSpan::FromSeconds(spawnDuration * PreSpawnShare);
    }
    engine::TimeSpan PostSpawnDelay() const {
        return engine::TimeSpan::FromSeconds(spawnDuration * PostSpawnShare);
    }
    const ReactiveValue<bool>& IsPaused() const { return isPaused; }

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::SceneObject> spawnPlace;
    float spawnDuration = 0.1f;

    Event<> OnArriveBegin;
    Event<> OnArriveEnd;
    Event<UnitView&> OnSpawned;

protected:
    virtual void OnArrived() = 0;
    void OnDestroy() override;
    // Cancelled when the component is destroyed.
    engine::CancellationToken LifeToken();

private:
    engine::Task<> ArriveAsync(engine::CancellationToken token);
    void SetRequested(bool requested);
    void ReleaseGate();

    // Every vehicle of the scene, this one included.
    std::vector<engine::Handle<UnitsDeliveryViewBase>> deliveries;
    ReactiveValue<bool> isPaused{false};
    engine::CancellationSource life;
    bool hasLife = false;
    // This vehicle has paused the others and not yet released them.
    bool holdsGate = false;
    // Driving in or standing at the gate: asked to come, and not yet sent away.
    bool requested = false;
};

}  // namespace bw
