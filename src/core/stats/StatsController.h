#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "core/stats/IStatController.h"
#include "core/stats/StatsInfo.h"
#include "core/stats/StatsSlot.h"
#include "foundation/Event.h"
#include "foundation/IReadOnlyReactive.h"
#include "foundation/IReadWriteReactive.h"
#include "foundation/ReactiveValue.h"
#include "foundation/ReactiveValueCastExtensions.h"

namespace bw {

// Named statistics: the saved flags and numbers of the stats slot, or the value of a custom controller
// that computes one. Reads create a missing statistic with its configured default.
class StatsController {
public:
    // Gives a custom controller its dependencies (the container's injection).
    using Injector = std::function<void(IStatController&)>;

    StatsController(StatsInfo& info, StatsSlot& slot);

    // Injects every custom controller and hands each writable one its saved number; then raises Injected.
    void Inject(const Injector& injector = {});
    Event<>& Injected() { return injected; }

    // The custom controller's statistic when it has one, else the saved number.
    std::shared_ptr<IReadOnlyReactive<double>> Get(const std::string& key);

    // The saved flag (bool) or number (double, or a view of it as T), created when missing.
    template <class T>
    std::shared_ptr<ReactiveValue<T>> GetWritable(const std::string& key) {
        if constexpr (std::is_same_v<T, bool>) {
            return GetFlag(key);
        } else {
            return ReactiveValueCastExtensions::Cast<T>(GetNumber(key));
        }
    }

    // The saved flag, else the saved number; false when neither exists (nothing is created).
    bool TryGet(const std::string& key, std::shared_ptr<IReadWriteReactive<>>& value) const;

private:
    std::shared_ptr<ReactiveValue<bool>> GetFlag(const std::string& key);
    std::shared_ptr<ReactiveValue<double>> GetNumber(const std::string& key);

    StatsInfo& info;
    StatsSlot& slot;
    std::map<std::string, std::shared_ptr<IStatController>> namedCustomStats;
    Event<> injected;
};

}  // namespace bw
