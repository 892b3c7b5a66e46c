#pragma once

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace bw {

class LocationLoader;

// The loading screen's part in a location load: one frame after a load starts, once the screen covers
// the switch, it lets the load on through the loader's gate. Sits beside the loader.
class LoadingGate final : public engine::Component {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task<> OpenNextFrameAsync(LocationLoader* loader, engine::CancellationToken token);

    engine::Subscription started;
    engine::CancellationSource life;
};

}  // namespace bw
