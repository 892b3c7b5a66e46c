/*
 * Start launches a detached task that waits, raises the event and then destroys the component.
 */
#include "framework/scene_tools/DelayedInvoke.h"

#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/tasks/Await.h"

namespace bw {

void DelayedInvoke::Fields(engine::FieldVisitor& v) {
    v("delay", delay);
    v("useTimeScale", useTimeScale);
}

void DelayedInvoke::Start() {
    InvokeLater().Forget();
}

engine::Task<void> DelayedInvoke::InvokeLater() {
    // Linking to the component's own life ends the wait when the component goes, so the event is
    // not raised after that.
    const engine::CancellationSource life = engine::CancellationSource::LinkedTo(Life());
    const engine::CancellationToken token = life.Token();
    const engine::TimeKind clock = useTimeScale ? engine::TimeKind::Scaled : engine::TimeKind::Realtime;
    if (!co_await engine::Delay(delay, clock, token).NoThrow()) co_return;
    invoke.Raise();
    // A handler of the event may already have begun destroying this component.
    if (!IsDestroying()) GetWorld().Destroy(*this);
}

}  // namespace bw
