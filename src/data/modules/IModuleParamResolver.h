#pragma once

#include <cstdint>
#include <string>

#include "data/locations/LocationId.h"
#include "data/modules/ModuleId.h"
#include "data/params/ParamId.h"
#include "engine/reflect/IReflected.h"

namespace bw {

// A rule of the module table that turns a column name into the param its cells change, for one row. The
// name and the multiplier of the cells may be changed on the way.
class IModuleParamResolver : public engine::IReflected {
public:
    virtual bool TryGet(std::string& paramName, const LocationId* location, const ModuleId* module,
                        int32_t moduleIndex, const ParamId*& param, double& multiplier) const = 0;
};

}  // namespace bw
