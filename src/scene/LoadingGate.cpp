#include "scene/LoadingGate.h"

#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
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
        [this] { startFrame = GetWorld().Loop().GetTime().FrameCount(); });
}

void LoadingGate::Update() {
    if (startFrame < 0 || GetWorld().Loop().GetTime().FrameCount() <= startFrame) return;
    startFrame = -1;
    if (auto* loader = GetComponent<LocationLoader>()) loader->AllowProgressing();
}

void LoadingGate::OnDestroy() {
    started.Reset();
}

}  // namespace bw
