#include "logic/startup/SDKInitChecker.h"

#include "engine/tasks/Await.h"
#include "engine/tasks/OperationCanceled.h"
#include "sdk/KorvenitLocator.h"

namespace bw {

void SDKInitChecker::Awake() {
    SingletonBehaviour<SDKInitChecker>::Awake();
    IKorvenit& sdk = KorvenitLocator::getPlugin();
    onSdkInited = sdk.OnSdkInited().Subscribe([this] { isSdkInitialized = true; });
    if (sdk.IsSdkInited()) isSdkInitialized = true;
}

engine::Task<> SDKInitChecker::WaitInitAsync(engine::CancellationToken token) {
    if (isSdkInitialized) co_return;
    const engine::LifetimeRef life = Life();
    // Captured by reference: g++ 12 may destroy the temporary predicate of a co_await twice, and a
    // captured reference-counted handle would then be released twice.
    co_await engine::WaitUntil([this, &life] { return !life.IsAlive() || isSdkInitialized; }, token);
    if (!life.IsAlive()) throw engine::OperationCanceled();
}

}  // namespace bw
