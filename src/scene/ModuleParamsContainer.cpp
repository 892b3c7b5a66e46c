/*
 * Works out which params a module must have from the after effects of its grades. Inject fetches
 * the location and module data and hands them to Init, which stores the module's record and the
 * root-only params that ParamIds later filters by.
 */
#include "scene/ModuleParamsContainer.h"

#include <algorithm>

#include "data/locations/LocationsInfo.h"
#include "data/modules/ModulesInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "scene/ModuleView.h"

namespace bw {

void ModuleParamsContainer::Init(const LocationsInfo& locationsInfo, const ModulesInfo& modulesInfo,
                                 const LocationId* locationId) {
    // The view supplies the module id, so without one the container stays empty and ParamIds
    // returns nothing.
    auto* view = Object().GetComponent<ModuleView>();
    if (!view) return;
    rootOnlyParamIds = locationsInfo.RootParamIds();
    modulesInfo.TryGet(locationId, view->Id(), 0, moduleInfo);
}

void ModuleParamsContainer::Inject(engine::Container& container) {
    auto* locations = container.TryResolve<LocationsInfo>();
    auto* modules = container.TryResolve<ModulesInfo>();
    auto* location = container.TryResolve<LocationId>();
    if (locations && modules && location) Init(*locations, *modules, location);
}

// Params are compared by pointer and kept in order of first appearance: effects on A, B, A with B
// in excludeParams give just A.
std::vector<const ParamId*> ModuleParamsContainer::ParamIds() const {
    std::vector<const ParamId*> ids;
    if (!moduleInfo) return ids;
    const auto listed = [](const std::vector<const ParamId*>& list, const ParamId* id) {
        return std::ranges::find(list, id) != list.end();
    };
    for (const auto& grade : moduleInfo->Grades()) {
        for (const ParamEffect& effect : grade.AfterEffects()) {
            const ParamId* id = effect.ParamId();
            if (!listed(ids, id) && !listed(excludeParams, id) && !listed(rootOnlyParamIds, id))
                ids.push_back(id);
        }
    }
    return ids;
}

}  // namespace bw
