#pragma once

#include "data/modules/IModuleParamResolver.h"

namespace bw {

// The column name is the param's name. A name ending in "_cost" (any letter case, after a first character)
// names the param before it with its values negated, so that prices are negative soft-money effects.
class ModuleByNameResolver final : public IModuleParamResolver {
public:
    bool TryGet(std::string& paramName, const LocationId* location, const ModuleId* module,
                int32_t moduleIndex, const ParamId*& param, double& multiplier) const override;
};

}  // namespace bw
