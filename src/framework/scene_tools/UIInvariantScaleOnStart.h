#pragma once

#include <cstdint>

#include "engine/objects/Component.h"

namespace bw {

// Once, when it starts, divides its local scale by its world scale on the chosen axes (X 1, Y 2, Z 4).
class UIInvariantScaleOnStart : public engine::Component {
public:
    int32_t axis = 0;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
};

}  // namespace bw
