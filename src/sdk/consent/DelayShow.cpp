#include "sdk/consent/DelayShow.h"

#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/tasks/Await.h"

namespace bw {

void DelayShow::Fields(engine::FieldVisitor& v) {
    v("delayShown", delayShown);
    v("Delay", Delay);
}

void DelayShow::SetShown(bool shown) const {
    for (const auto& path : delayShown) {
        if (engine::SceneObject* held = Object().Find(path)) {
            held->SetActive(shown);
        } else {
            engine::Log::Warning("DelayShow of " + Object().Name() + " finds no object " + path);
        }
    }
}

void DelayShow::OnEnable() {
    SetShown(false);
    timer.Cancel();
    timer = engine::CancellationSource::LinkedTo(Life());
    ShowLater(timer.Token()).Forget();
}

engine::Task<void> DelayShow::ShowLater(engine::CancellationToken token) {
    if (!co_await engine::Delay(Delay, engine::TimeKind::Realtime, token).NoThrow()) co_return;
    SetShown(true);
}

}  // namespace bw
