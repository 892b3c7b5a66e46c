/*
 * Puts an action into the body's reactive value on construction and takes it out once on disposal.
 */
#include "scene/units/TemporalAction.h"

#include <utility>

namespace bw {

TemporalAction::TemporalAction(Handle& handle, engine::LifetimeRef handleLife,
                               std::shared_ptr<IAction> action)
    : handle(handle), handleLife(std::move(handleLife)), action(std::move(action)) {
    this->handle.SetValue(this->action);
}

void TemporalAction::Dispose() {
    // Moved out first, so a Dispose reached from inside ended->Dispose() finds nothing left to
    // end.
    std::shared_ptr<IAction> ended = std::move(action);
    action.reset();
    if (!ended) return;
    ended->Dispose();
    if (handleLife.IsAlive() && handle.Value() == ended) handle.SetValue(nullptr);
}

}  // namespace bw
