#pragma once

#include <memory>
#include <vector>

#include "data/locations/LocationId.h"
#include "data/params/IParamIdsContainer.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {

class LocationsInfo;
class ModuleInfo;
class ModulesInfo;

// The params that the module on the same object must have by its configuration: the param of every after
// effect of its grades, once each, less `excludeParams` and less the location-wide params that only the
// root holds.
class ModuleParamsContainer final : public engine::Component,
                                    public IParamIdsContainer,
                                    public engine::IInjectable {
public:
    std::vector<const ParamId*> excludeParams;

    // Only on an object with a module view: the location-wide params and the module's record.
    void Init(const LocationsInfo& locationsInfo, const ModulesInfo& modulesInfo,
              const LocationId* locationId);
    void Inject(engine::Container& container) override;

    std::vector<const ParamId*> ParamIds() const override;

    void Fields(engine::FieldVisitor& v) override { v("excludeParams", excludeParams); }

private:
    std::vector<const ParamId*> rootOnlyParamIds;
    std::shared_ptr<ModuleInfo> moduleInfo;
};

}  // namespace bw
