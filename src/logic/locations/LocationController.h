#pragma once

#include <memory>
#include <span>
#include <vector>

#include "core/time/AbsenceController.h"
#include "core/time/TimeController.h"
#include "data/locations/LocationInfo.h"
#include "data/locations/LocationSlot.h"
#include "data/locations/LocationsInfo.h"
#include "data/modules/ModuleDescriptor.h"
#include "data/modules/ModulesInfo.h"
#include "data/params/ParamsInfo.h"
#include "engine/loop/ApplicationEvents.h"
#include "foundation/Event.h"
#include "logic/locations/ILocationActivity.h"
#include "logic/modules/LocationModules.h"
#include "logic/modules/ModuleController.h"
#include "logic/modules/RootModuleController.h"

namespace bw {

class RemoteBalanceKeysInfo;
class RemoteEnabledModulesInfo;

// One clinic at run time: its record, its saved slot, the measure of the player's absence from it (whose
// presence is the location's activity), and its module tree: the root with the location-wide params and
// the registry of module controllers that the location's view registers. Lives for the run once made; the
// slot, the tables and the clock must outlive it. Main thread only.
class LocationController final : public ILocationActivity {
public:
    struct Tables {
        const LocationsInfo& locations;
        const ParamsInfo& params;
        ModulesInfo& modules;
        const RemoteEnabledModulesInfo* enabledModules = nullptr;
        const RemoteBalanceKeysInfo* keys = nullptr;
    };

    // Adds the table's root params to the root (the soft money at the record's initial amount, its
    // generator at the record's base income, every linked capacity at 0); saved values replace them.
    LocationController(std::shared_ptr<LocationInfo> info, LocationSlot& slot, const Tables& tables,
                       TimeController& time, engine::ApplicationEvents& application);
    LocationController(const LocationController&) = delete;
    LocationController& operator=(const LocationController&) = delete;

    const LocationId* Id() const { return info->Id(); }
    LocationInfo& Info() const { return *info; }
    const std::shared_ptr<LocationInfo>& SharedInfo() const { return info; }
    LocationSlot& Slot() const { return slot; }
    AbsenceController& Absence() { return absence; }
    RootModuleController& RootModule() { return modules.RootModule(); }
    // The registry that Register and FinishRegistration fill, which owns every module node.
    LocationModules& ModuleTree() { return modules; }
    // False for a location the module table has nothing of (the mini-game's): no clinic runs there.
    bool HasModules() const { return modules.HasRecords(); }

    bool IsActive() const override { return absence.Presence(); }
    // Raises OnWillActivate, sets the presence, then raises OnActivated, also for an unchanged value.
    void SetActive(bool value);
    Event<bool>& OnWillActivate() { return onWillActivate; }
    Event<bool>& OnActivated() override { return onActivated; }

    // The module's controller, made on its first registration (on a placeholder record without one); none
    // (logged) for a negative index.
    ModuleController* Register(const ModuleDescriptor& descriptor, ModuleController* parent,
                               std::span<const ParamId* const> paramIds) {
        return modules.Register(descriptor, parent, paramIds);
    }
    void FinishRegistration() { modules.FinishRegistration(); }
    bool IsRegistrationFinished() const { return modules.IsRegistrationFinished(); }
    Event<>& OnRegistrationFinished() { return modules.OnRegistrationFinished(); }
    Event<>& OnRegistered() { return modules.OnRegistered(); }
    const std::vector<ModuleController*>& Get(const ModuleId* moduleId) const {
        return modules.Get(moduleId);
    }
    bool TryGet(const ModuleDescriptor& descriptor, ModuleController*& module) const {
        return modules.TryGet(descriptor, module);
    }
    bool TryGet(const ModuleId* moduleId, const std::vector<ModuleController*>*& controllers) const {
        return modules.TryGet(moduleId, controllers);
    }
    std::vector<const ModuleId*> ModuleIds() const { return modules.ModuleIds(); }
    std::vector<ModuleController*> Modules() const { return modules.Modules(); }

    // The remote starting balance: added as the soft money when the root has none, written over a
    // negative one, otherwise nothing.
    void UpdateInitialBalance(double value);

private:
    void AddRootParams(const LocationsInfo& locations, const ParamsInfo& params);

    std::shared_ptr<LocationInfo> info;
    LocationSlot& slot;
    AbsenceController absence;
    LocationModules modules;
    Event<bool> onWillActivate;
    Event<bool> onActivated;
};

}  // namespace bw
