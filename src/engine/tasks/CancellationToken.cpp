/*
 * Carries a cancellation from sources to tokens and linked sources through a shared state.
 * Register stores callbacks there under ids, and Cancel sets the flag once and runs them. A link
 * is a callback in the parent that cancels the child, kept as a subscription in the child's state.
 */
#include "engine/tasks/CancellationToken.h"

#include "engine/tasks/OperationCanceled.h"

namespace bw::engine {

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceled();
}

Subscription CancellationToken::Register(std::function<void()> callback) const {
    if (!state) return {};
    if (state->cancelled) {
        callback();
        return {};
    }
    const uint64_t id = state->nextId++;
    state->callbacks.emplace_back(id, std::move(callback));
    // Weak, so a subscription does not keep the state alive and may outlive it.
    std::weak_ptr<detail::CancellationState> weak = state;
    return Subscription([weak, id] {
        if (auto s = weak.lock()) std::erase_if(s->callbacks, [id](const auto& e) { return e.first == id; });
    });
}

void CancellationSource::Cancel() {
    if (state->cancelled) return;
    state->cancelled = true;
    // Keep the state alive while callbacks run: one of them may drop the last source.
    auto keep = state;
    // Taken out first, so that a callback that registers or unsubscribes cannot change the list
    // being walked.
    auto callbacks = std::move(keep->callbacks);
    keep->callbacks.clear();
    for (auto& [id, callback] : callbacks) callback();
    keep->links.clear();
}

CancellationSource CancellationSource::Linked(std::initializer_list<CancellationToken> parents) {
    CancellationSource source;
    for (const auto& parent : parents) source.LinkTo(parent);
    return source;
}

CancellationSource CancellationSource::LinkedTo(const LifetimeRef& life) {
    CancellationSource source;
    source.LinkTo(life);
    return source;
}

void CancellationSource::LinkTo(const CancellationToken& parent) {
    if (state->cancelled) return;
    std::weak_ptr<detail::CancellationState> weak = state;
    auto link = parent.Register([weak] {
        if (auto s = weak.lock()) CancellationSource(s).Cancel();
    });
    // A parent already cancelled has run the callback inside Register, so this state is done and
    // needs no link.
    if (!state->cancelled) state->links.push_back(std::move(link));
}

void CancellationSource::LinkTo(const LifetimeRef& life) {
    if (state->cancelled) return;
    std::weak_ptr<detail::CancellationState> weak = state;
    auto link = life.OnEnd([weak] {
        if (auto s = weak.lock()) CancellationSource(s).Cancel();
    });
    if (!state->cancelled) state->links.push_back(std::move(link));
}

}  // namespace bw::engine
