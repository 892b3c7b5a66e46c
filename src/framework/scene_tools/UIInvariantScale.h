#pragma once

#include "engine/objects/Component.h"

namespace bw {

// Keeps its object at a world scale of 1 whatever its parents do: after every update its local scale
// undoes the world scale (each axis's world scale taken within [2^-12, 4096]).
class UIInvariantScale : public engine::Component {
protected:
    void LateUpdate() override;
};

}  // namespace bw
