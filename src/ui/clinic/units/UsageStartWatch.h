#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Subscription.h"

namespace bw {

class IAction;
class UsableModule;

// Follows the uses of a module: calls back once for each use that is or becomes active, the uses already
// running included. Its subscriptions end with it.
class UsageStartWatch {
public:
    void Watch(UsableModule& usable, std::function<void()> onActive);
    void Stop();

private:
    void Follow(IAction& action);
    void Forget(IAction& action);

    std::function<void()> onActive;
    engine::Subscription started;
    engine::Subscription stopped;
    std::vector<std::pair<const IAction*, engine::Subscription>> actives;
};

}  // namespace bw
