#include "monetisation/ads/AdsContext.h"

#include <algorithm>
#include <cctype>

#include "engine/di/Container.h"
#include "engine/tasks/Await.h"
#include "engine/tasks/Task.h"

namespace bw {
namespace {

// Owns the context for the last frame; the context itself checks that its service still lives.
engine::Task<> ReleaseNextFrame(std::shared_ptr<AdsController::Context> context) {
    co_await engine::NextFrame();
    context->Dispose();
}

}  // namespace

void AdsContext::Inject(engine::Container& container) {
    ads = container.TryResolve<AdsController>();
    adsLife = ads ? container.Life() : engine::LifetimeRef();
}

void AdsContext::Start() {
    const bool blank =
        std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (blank || !ads || !adsLife.IsAlive()) return;
    context = ads->RetainContext(name);
}

void AdsContext::OnDestroy() {
    if (context) ReleaseNextFrame(std::move(context)).Forget();
}

}  // namespace bw
