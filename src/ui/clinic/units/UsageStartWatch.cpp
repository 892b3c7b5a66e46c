/*
 * Turns the start and stop of a module's actions into one callback, holding a subscription for
 * each action that was not yet active when it started.
 */
#include "ui/clinic/units/UsageStartWatch.h"

#include <algorithm>

#include "scene/interaction/IAction.h"
#include "scene/modules/UsableModule.h"

namespace bw {

void UsageStartWatch::Watch(UsableModule& usable, std::function<void()> call) {
    Stop();
    // Must be set before the start listener, since Follow calls it immediately for an active use.
    onActive = std::move(call);
    stopped = usable.ListenActionStop([this](IAction& action) { Forget(action); });
    started = usable.ListenActionStart([this](IAction& action) { Follow(action); }, true);
}

void UsageStartWatch::Stop() {
    started = {};
    stopped = {};
    actives.clear();
    onActive = nullptr;
}

void UsageStartWatch::Follow(IAction& action) {
    if (action.IsActive().Value()) {
        if (onActive) onActive();
        return;
    }
    actives.emplace_back(&action, action.IsActive().OnChanged().Subscribe([this](const bool& active) {
        if (active && onActive) onActive();
    }));
}

void UsageStartWatch::Forget(IAction& action) {
    // Dropping the entry also ends its subscription to the action's flag.
    std::erase_if(actives, [&action](const auto& entry) { return entry.first == &action; });
}

}  // namespace bw
