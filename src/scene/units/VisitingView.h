#pragma once

#include <cstdint>

#include "engine/core/Subscription.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "scene/units/UnitsDeliveryViewBase.h"

namespace bw {

class LocationView;
class UnitController;
class UnitsController;
class UnitsView;
class VisitingController;

// The visitors' vehicle: it comes when the visiting job starts and brings `visitorsCount` visitors (runtime
// units that are never saved), and comes again when the job ends, when every visitor leaves what it does,
// runs back to it and is taken away; it leaves after the last one. A scene loaded during the job places its
// visitors at once at the owned visit places, without a vehicle. Where each visitor goes meanwhile is for
// the visiting controller and the visitors' graphs.
class VisitingView final : public UnitsDeliveryViewBase {
public:
    int32_t visitorsCount = 0;

    // What a leaving visitor keeps on: what walks and shows it, its collider among them (doors still open
    // for it); its graph and the rest stop, so that nothing sends it elsewhere.
    static bool KeptWhileLeaving(const engine::Component& component);

    // Whether the job starts or ends, the vehicle comes.
    void SetVisiting(bool isVisiting);

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnArrived() override;

private:
    engine::Task<> StartAsync(engine::CancellationToken token);
    void PlaceAtVisitPlaces();
    engine::Task<> SpawnUnitsAsync(engine::CancellationToken token);
    engine::Task<> DespawnUnitsAsync(engine::CancellationToken token);
    engine::Task<> CollectAsync(engine::Handle<UnitView> body, UnitController* unit,
                                engine::CancellationToken token);
    void AddVisitor();

    VisitingController* visiting = nullptr;
    UnitsController* units = nullptr;
    UnitsView* unitsView = nullptr;
    LocationView* locationView = nullptr;
    engine::Subscription visitingChanged;
};

}  // namespace bw
