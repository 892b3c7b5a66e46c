#pragma once

#include <vector>

#include "data/params/ParamId.h"
#include "data/units/UnitsGroup.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {

class GameAnalyticsController;
class LocationsController;
class UnitController;
class UnitsController;

// Every hire ("Employees_Add", with its cost) and dismissal ("Employees_Remove") of staff of the listed
// groups (exactly those, not their subgroups) in the shown clinic, with the current income. Listens from
// its start until it is destroyed.
class UnitsStaffChangeAnalytics final : public engine::Component, public engine::IInjectable {
public:
    std::vector<const UnitsGroup*> group;
    // The income param of the current location's root.
    const ParamId* paramId = nullptr;

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool IsReported(const UnitController& unit) const;
    double Income() const;

    UnitsController* unitsController = nullptr;
    GameAnalyticsController* analyticsController = nullptr;
    LocationsController* locationsController = nullptr;
    engine::Subscription added;
    engine::Subscription removed;
};

}  // namespace bw
