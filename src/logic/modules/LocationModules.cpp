/*
 * Creates, stores and finds the module controllers of a location. Register keeps each new
 * controller in owned and files a raw pointer to it under its kind and index, which the lookups
 * then read. Nothing leaves owned before the destructor, so these pointers hold for the life of
 * the object. The kinds are also listed in order, since the map sorts them by pointer and not by
 * registration.
 */
#include "logic/modules/LocationModules.h"

#include <algorithm>

#include "data/params/ParamIds.h"
#include "engine/log/Log.h"

namespace bw {

LocationModules::LocationModules(const LocationId* location, LocationSlot& slot, ModulesInfo& modulesInfo,
                                 const ParamsInfo& paramsInfo, const RemoteEnabledModulesInfo* enabledModules,
                                 const RemoteBalanceKeysInfo* keys)
    : location(location),
      slot(slot),
      modulesInfo(modulesInfo),
      paramsInfo(paramsInfo),
      enabledModules(enabledModules),
      keys(keys),
      root(std::make_unique<RootModuleController>(modulesInfo, paramsInfo, location, slot, enabledModules,
                                                  keys)) {}

// A parent must exist before a module can be registered under it, so removing from the back
// reaches submodules first. The standard does not fix the order in which a vector destroys its
// elements, hence the explicit loop.
LocationModules::~LocationModules() {
    while (!owned.empty()) owned.pop_back();
}

ModuleController* LocationModules::Register(const ModuleDescriptor& descriptor, ModuleController* parent,
                                            std::span<const ParamId* const> paramIds) {
    const int32_t index = descriptor.Index();
    if (index < 0) {
        // A negative index names no place of the kind's list.
        engine::Log::Error("Module " + (location ? location->Name() : std::string()) + "/" +
                           (descriptor.Id() ? descriptor.Id()->Name() : std::string()) + "/" +
                           std::to_string(index) + " is not registered: its index is negative");
        return nullptr;
    }
    auto [found, added] = registry.try_emplace(descriptor.Id());
    // Filled together with the registry key, which lets Modules() call at() for each listed kind
    // without missing one.
    if (added) order.push_back(descriptor.Id());
    std::vector<ModuleController*>& list = found->second;
    const auto position = static_cast<size_t>(index);
    // For a repeated instance, the parent and param ids of the later call are ignored.
    if (position < list.size() && list[position]) return list[position];

    std::shared_ptr<ModuleInfo> info;
    if (!modulesInfo.TryGet(location, descriptor.Id(), index, info)) {
        engine::Log::Info("Module " + (location ? location->Name() : std::string()) + "/" +
                          (descriptor.Id() ? descriptor.Id()->Name() : std::string()) + "/" +
                          std::to_string(index) + " is not found");
        info = std::make_shared<ModuleInfo>(ModuleInfo::Mock(location, descriptor.Id()));
    }
    // A module with a price starts unbuilt.
    ParamEffect price;
    // A price is a negative MoneySoft value in the first grade: -100 passes 0 to the controller,
    // while 0, a positive value or no such effect passes 1. The emptiness check comes first
    // because Grades()[0] needs an element.
    const bool hasPrice = !info->Grades().empty() &&
                          info->Grades()[0].TryGetGrading(ParamIds::MoneySoft(), price) && price.Value() < 0;
    owned.push_back(std::make_unique<ModuleController>(info, paramsInfo, modulesInfo.ParamsContainerId(),
                                                       slot, parent ? parent : root.get(), descriptor,
                                                       hasPrice ? 0 : 1, paramIds, enabledModules, keys));
    ModuleController* created = owned.back().get();
    // Instances may come in any index order: index 2 on an empty list makes three places, with 0
    // and 1 null until they are registered. Growing can invalidate iterators into a list obtained
    // from Get.
    if (position >= list.size()) list.resize(position + 1, nullptr);
    list[position] = created;
    return created;
}

void LocationModules::FinishRegistration() {
    if (!isRegistrationFinished) {
        // Set before the event, so a listener that asks sees registration as finished, and a
        // nested call does not raise the event again.
        isRegistrationFinished = true;
        onRegistrationFinished.Raise();
    }
    onRegistered.Raise();
}

const std::vector<ModuleController*>& LocationModules::Get(const ModuleId* kind) const {
    // Static, so that the returned reference stays valid when there is no list to refer to.
    static const std::vector<ModuleController*> none;
    const auto found = registry.find(kind);
    return kind && found != registry.end() ? found->second : none;
}

bool LocationModules::TryGet(const ModuleDescriptor& descriptor, ModuleController*& module) const {
    module = nullptr;
    const auto& list = Get(descriptor.Id());
    const int32_t index = descriptor.Index();
    if (index < 0 || index >= static_cast<int32_t>(list.size())) return false;
    module = list[static_cast<size_t>(index)];
    // An empty place inside the list gives false, just like an index beyond its end.
    return module != nullptr;
}

bool LocationModules::TryGet(const ModuleId* kind, const std::vector<ModuleController*>*& modules) const {
    const auto found = registry.find(kind);
    modules = found != registry.end() ? &found->second : nullptr;
    return modules != nullptr;
}

std::vector<const ModuleId*> LocationModules::ModuleIds() const {
    return order;
}

std::vector<ModuleController*> LocationModules::Modules() const {
    std::vector<ModuleController*> all;
    for (const bw::ModuleId* id : order) {
        const auto& list = registry.at(id);
        all.insert(all.end(), list.begin(), list.end());
    }
    return all;
}

bool LocationModules::IsAnyUpgrading() const {
    // The root is held apart from owned, so the loop below would not reach it.
    if (root->IsUpgrading()) return true;
    for (const auto& module : owned) {
        if (module->IsUpgrading()) return true;
    }
    return false;
}

bool LocationModules::HasRecords() const {
    // The table's own records only: the placeholder root made for a location without one does not count.
    return std::ranges::any_of(
        modulesInfo.All(), [this](const auto& record) { return record && record->Location() == location; });
}

}  // namespace bw
