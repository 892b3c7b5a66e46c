/*
 * Delivers events by hook name to listeners, each registered with an owner object. Listen returns
 * a Subscription whose callback removes the entry again, and both Raise forms go through RaiseTo,
 * which works on a copy of the list.
 */
#include "engine/graph/GraphEventBus.h"

namespace bw::engine {

GraphEventBus& GraphEventBus::Shared() {
    static GraphEventBus bus;
    return bus;
}

Subscription GraphEventBus::Listen(const std::string& hook, const SceneObject* owner, Listener listener) {
    auto entry = std::make_shared<Entry>(Entry{owner, std::move(listener)});
    (*hooks)[hook].push_back(entry);
    // Weak pointers let the Subscription outlive the bus; its callback then does nothing.
    std::weak_ptr<std::map<std::string, Entries, std::less<>>> weakHooks = hooks;
    std::weak_ptr<Entry> weakEntry = entry;
    return Subscription([weakHooks, weakEntry, hook] {
        auto all = weakHooks.lock();
        auto target = weakEntry.lock();
        if (!all || !target) return;
        // Removal from the list does not reach a copy that RaiseTo is walking; this flag makes it
        // skip the entry.
        target->listening = false;
        auto found = all->find(hook);
        if (found == all->end()) return;
        std::erase(found->second, target);
        if (found->second.empty()) all->erase(found);
    });
}

void GraphEventBus::Raise(std::string_view hook, std::span<const GraphValue> arguments) {
    RaiseTo(nullptr, hook, arguments);
}

void GraphEventBus::Raise(const SceneObject& target, std::string_view hook,
                          std::span<const GraphValue> arguments) {
    RaiseTo(&target, hook, arguments);
}

void GraphEventBus::RaiseTo(const SceneObject* target, std::string_view hook,
                            std::span<const GraphValue> arguments) {
    auto found = hooks->find(hook);
    if (found == hooks->end()) return;
    // Listeners may add or remove entries while they run. The copy keeps the loop valid and the
    // entries alive, and a listener added meanwhile first hears the next event.
    const Entries snapshot = found->second;
    for (const auto& entry : snapshot) {
        // Without a target each owner's listeners hear the event.
        if (entry->listening && (!target || entry->owner == target)) entry->listener(arguments);
    }
}

size_t GraphEventBus::ListenerCount(std::string_view hook) const {
    auto found = hooks->find(hook);
    return found == hooks->end() ? 0 : found->second.size();
}

}  // namespace bw::engine
