/*
 * Enabling the component hides the listed objects and sets a deadline on the real-time clock; the
 * update shows them again once that is reached.
 */
#include "sdk/consent/DelayShow.h"

#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

void DelayShow::Fields(engine::FieldVisitor& v) {
    v("delayShown", delayShown);
    v("Delay", Delay);
}

double DelayShow::Now() const {
    return GetWorld().Loop().GetTime().RealtimeSinceStartup();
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
    // A new showing starts the wait afresh.
    showAt = Now() + Delay;
}

void DelayShow::Update() {
    // An empty deadline means nothing is pending. It is cleared before the showing, so one
    // enabling shows the objects once.
    if (!showAt || Now() < *showAt) return;
    showAt.reset();
    SetShown(true);
}

}  // namespace bw
