#include "scene/LoadingGate.h"

#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/tasks/Await.h"
#include "scene/LocationLoader.h"

namespace bw {

void LoadingGate::Awake() {
    auto* loader = GetComponent<LocationLoader>();
    if (!loader) {
        engine::Log::Error("The loading gate has no location loader beside it: no location would load",
                           Object().Name());
        return;
    }
    started = loader->OnLoadingStart().Subscribe(
        [this, loader] { OpenNextFrameAsync(loader, life.Token()).Forget(); });
}

engine::Task<> LoadingGate::OpenNextFrameAsync(LocationLoader* loader, engine::CancellationToken token) {
    // The loader lives on the same object: the gate's life ends no later than the loader's.
    const bool waited = co_await engine::NextFrame(token).NoThrow();
    if (waited) loader->AllowProgressing();
}

void LoadingGate::OnDestroy() {
    started.Reset();
    life.Cancel();
}

}  // namespace bw
