#pragma once

#include "engine/core/Subscription.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "foundation/SingletonBehaviour.h"

namespace bw {

// Tells the start-up chain that the maker's SDK is initialized. The SDK's event does not replay, so the
// checker also takes the facade's state when it wakes: an SDK that finished before it is not missed.
class SDKInitChecker final : public SingletonBehaviour<SDKInitChecker> {
public:
    bool IsSdkInitialized() const { return isSdkInitialized; }

    // Complete at once when the SDK is initialized, else at the first update pass that sees it so; ends
    // as cancelled with the token or with the checker.
    engine::Task<> WaitInitAsync(engine::CancellationToken token = {});

protected:
    void Awake() override;

private:
    bool isSdkInitialized = false;
    engine::Subscription onSdkInited;
};

}  // namespace bw
