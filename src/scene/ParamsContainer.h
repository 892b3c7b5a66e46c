#pragma once

#include <vector>

#include "data/params/IParamIdsContainer.h"
#include "engine/objects/Component.h"

namespace bw {

// A plain list of params, set in the scene, that the module on the same object must have.
class ParamsContainer final : public engine::Component, public IParamIdsContainer {
public:
    std::vector<const ParamId*> params;

    std::vector<const ParamId*> ParamIds() const override { return params; }

    void Fields(engine::FieldVisitor& v) override { v("params", params); }
};

}  // namespace bw
