#pragma once

#include <map>
#include <vector>

#include "data/modules/InfirmaryInfo.h"
#include "engine/core/Subscription.h"
#include "engine/di/IStartable.h"
#include "logic/modules/LocationModules.h"
#include "logic/supplies/NecessitiesController.h"

namespace bw {

// Sends a unit whose sickness turns critical to one of the location's infirmary modules (drawn evenly),
// unless it is assigned elsewhere or already fatal, and takes it out when any of its needs turns fatal;
// one whose sickness climbs out of the fatal band while still critical goes back. A unit restored inside
// the infirmary is as sick as an infirmary patient: between 0.618034 and 1 times the critical value. The
// stay has no end of its own. Starts once the location's modules are registered; a location without an
// infirmary module sends nobody. Main thread only; the modules and the needs must outlive it.
class InfirmaryController final : public engine::IStartable {
public:
    InfirmaryController(const InfirmaryInfo& info, LocationModules& modules,
                        NecessitiesController& necessities)
        : info(info), modules(modules), necessities(necessities) {}

    void Start() override;
    // The unit's sickness is among its critical needs; false for a unit without needs.
    bool IsCritical(const UnitController& unit) const;
    const std::vector<ModuleController*>& InfirmaryModules() const { return infirmaryModules; }

private:
    void Begin();
    void Listen(UnitNecessity& necessity);
    void SendToInfirmary(UnitController& unit);
    bool IsInInfirmary(const UnitController& unit) const;

    const InfirmaryInfo& info;
    LocationModules& modules;
    NecessitiesController& necessities;
    std::vector<ModuleController*> infirmaryModules;
    engine::Subscription registration;
    engine::Subscription added;
    // Per view; a view made later at the same place replaces the listeners of the gone one.
    std::map<const UnitNecessity*, std::vector<engine::Subscription>> listened;
};

}  // namespace bw
