#pragma once

#include <vector>

#include "data/params/ParamId.h"

namespace bw {

// A scene component that declares params its module must have: the location's view hands the ids of
// every such component of a module's object to the module's registration.
class IParamIdsContainer {
public:
    virtual ~IParamIdsContainer() = default;

    virtual std::vector<const ParamId*> ParamIds() const = 0;
};

}  // namespace bw
