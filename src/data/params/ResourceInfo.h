#pragma once

#include "data/params/ParamId.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

// A stock and the param that fills it.
class ResourceInfo {
public:
    const ParamId* Container() const { return container; }
    const ParamId* Generator() const { return generator; }

    void Fields(engine::FieldVisitor& v) {
        v("container", container);
        v("generator", generator);
    }

private:
    const ParamId* container = nullptr;
    const ParamId* generator = nullptr;
};

}  // namespace bw
