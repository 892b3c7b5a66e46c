#pragma once

#include "engine/objects/Component.h"

namespace bw {

// Kept so that scenes naming it still load: it removes itself as soon as it is made.
class FrameRate final : public engine::Component {
public:
protected:
    void Awake() override;
};

}  // namespace bw
