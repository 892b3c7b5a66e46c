#pragma once

#include <cstdint>

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"

namespace bw {

// The loading screen's part in a location load: one frame after a load starts, once the screen covers
// the switch, it lets the load on through the loader's gate. Sits beside the loader.
class LoadingGate final : public engine::Component {
protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Subscription started;
    // The frame in which the load to let on started; -1 for none.
    int64_t startFrame = -1;
};

}  // namespace bw
