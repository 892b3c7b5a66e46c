#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/graph/GraphValue.h"

namespace bw::engine {

class SceneObject;

// Carries the events that graphs listen to by hook name. A raise reaches every listener of the name, in
// the order they began to listen, synchronously; a listener may stop others (or destroy objects) while it
// runs: one that stopped is not called afterwards. Main thread only.
class GraphEventBus {
public:
    using Listener = std::function<void(std::span<const GraphValue> arguments)>;

    // The bus of the game's graphs.
    static GraphEventBus& Shared();

    // `owner` is the scene object of the listening graph, for raises aimed at one object.
    [[nodiscard]] Subscription Listen(const std::string& hook, const SceneObject* owner, Listener listener);
    void Raise(std::string_view hook, std::span<const GraphValue> arguments = {});
    // Reaches only the listeners on `target`.
    void Raise(const SceneObject& target, std::string_view hook, std::span<const GraphValue> arguments = {});
    size_t ListenerCount(std::string_view hook) const;

private:
    struct Entry {
        const SceneObject* owner;
        Listener listener;
        bool listening = true;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    void RaiseTo(const SceneObject* target, std::string_view hook, std::span<const GraphValue> arguments);

    std::shared_ptr<std::map<std::string, Entries, std::less<>>> hooks =
        std::make_shared<std::map<std::string, Entries, std::less<>>>();
};

}  // namespace bw::engine
