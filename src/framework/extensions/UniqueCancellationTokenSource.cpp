#include "framework/extensions/UniqueCancellationTokenSource.h"

namespace bw {

engine::CancellationToken UniqueCancellationTokenSource::GetTokenAndCancelPrevious() {
    Cancel();
    // Linked also when the owner is already gone: the token is then cancelled from the start, so that
    // nothing new runs for a destroyed object.
    source = engine::CancellationSource::LinkedTo(OwnerLife());
    return source->Token();
}

engine::LifetimeRef UniqueCancellationTokenSource::OwnerLife() const {
    if (!component) return owner;
    return component->HasObject() ? component->Object().Life() : engine::LifetimeRef();
}

void UniqueCancellationTokenSource::Cancel() {
    if (!source) return;
    auto previous = std::move(*source);
    source.reset();
    previous.Cancel();
}

}  // namespace bw
