#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "data/locations/LocationSlot.h"
#include "data/modules/ModuleDescriptor.h"
#include "data/modules/ModulesInfo.h"
#include "data/params/ParamsInfo.h"
#include "foundation/Event.h"
#include "logic/modules/ModuleController.h"
#include "logic/modules/RootModuleController.h"

namespace bw {

class RemoteBalanceKeysInfo;
class RemoteEnabledModulesInfo;

// The module tree of one location: its root and the registry of the module controllers that the
// location's view registers, by kind and instance index (a kind's list may hold empty places). Owns every
// node; the slot and the tables must outlive it.
class LocationModules {
public:
    LocationModules(const LocationId* location, LocationSlot& slot, ModulesInfo& modulesInfo,
                    const ParamsInfo& paramsInfo, const RemoteEnabledModulesInfo* enabledModules,
                    const RemoteBalanceKeysInfo* keys);
    // Submodules go before the modules they hang under, the root last.
    ~LocationModules();
    LocationModules(const LocationModules&) = delete;
    LocationModules& operator=(const LocationModules&) = delete;

    RootModuleController& RootModule() { return *root; }
    // The controller of the instance, created on its record (a placeholder without one) under `parent`
    // (the root for none); registering an instance again gives the first controller. None (logged) for a
    // negative index.
    ModuleController* Register(const ModuleDescriptor& descriptor, ModuleController* parent,
                               std::span<const ParamId* const> paramIds);
    // Ends one registration of the location's scene: the first of the run raises OnRegistrationFinished,
    // on which the logic waiting for the modules starts; every one raises OnRegistered.
    void FinishRegistration();
    bool IsRegistrationFinished() const { return isRegistrationFinished; }
    Event<>& OnRegistrationFinished() { return onRegistrationFinished; }
    // Raised at every load of the location's scene once its module views are registered.
    Event<>& OnRegistered() { return onRegistered; }

    // The kind's controllers in index order, empty places as none; empty for no id or an unknown one.
    const std::vector<ModuleController*>& Get(const ModuleId* kind) const;
    bool TryGet(const ModuleDescriptor& descriptor, ModuleController*& module) const;
    bool TryGet(const ModuleId* kind, const std::vector<ModuleController*>*& modules) const;
    // The kinds in the order of their first registration.
    std::vector<const ModuleId*> ModuleIds() const;
    // Every list flattened as it stands, empty places included, kinds in the order of their first
    // registration.
    std::vector<ModuleController*> Modules() const;
    // Whether any module of the location, the root included, has a countdown running.
    bool IsAnyUpgrading() const;
    // Whether the module table has records of the location: every clinic has, the mini-game's location
    // has none.
    bool HasRecords() const;

private:
    const LocationId* location;
    LocationSlot& slot;
    ModulesInfo& modulesInfo;
    const ParamsInfo& paramsInfo;
    const RemoteEnabledModulesInfo* enabledModules;
    const RemoteBalanceKeysInfo* keys;
    std::unique_ptr<RootModuleController> root;
    std::vector<std::unique_ptr<ModuleController>> owned;
    std::map<const bw::ModuleId*, std::vector<ModuleController*>> registry;
    std::vector<const bw::ModuleId*> order;
    bool isRegistrationFinished = false;
    Event<> onRegistrationFinished;
    Event<> onRegistered;
};

}  // namespace bw
