/*
 * Serves statistics by id from two sources: custom controllers, indexed once at construction, and
 * the saved slot, filled on demand from the configured defaults. Inject connects the two by
 * handing writable controllers their saved number. It should run before the statistics of such
 * controllers are read, since they have no current value until then.
 */
#include "core/stats/StatsController.h"

#include <cmath>

#include "engine/log/Log.h"
#include "foundation/TypeName.h"

namespace bw {

namespace {

// A default of 1 makes a flag true, while 0.0001 leaves it false, as 2^-12 is about 0.00024.
constexpr double flagThreshold = 1.0 / 4096.0;  // 2^-12
constexpr const char* logContext = "StatsController";

std::string KindName(const IStatController& controller) {
    return TypeName(typeid(controller));
}

}  // namespace

StatsController::StatsController(StatsInfo& info, StatsSlot& slot) : info(info), slot(slot) {
    for (const auto& controller : info.StatControllers()) {
        const std::string id = controller->Id();
        auto& named = namedCustomStats[id];
        if (named) {
            engine::Log::Error(
                "Duplicating stat '" + id + "' " + KindName(*controller) + " & " + KindName(*named),
                logContext);
        }
        // With duplicate ids the later controller wins the lookup, after the error is logged.
        named = controller;
    }
}

void StatsController::Inject(const Injector& injector) {
    for (const auto& controller : info.StatControllers()) {
        // Dependencies come before the number, because SetCurrent on a StatControllerBase runs
        // Init at once, which may already need them.
        if (injector) injector(*controller);
        if (auto* writable = dynamic_cast<IWritableStatController*>(controller.get())) {
            writable->SetCurrent(GetWritable<double>(controller->Id()));
        }
    }
    injected.Raise();
}

std::shared_ptr<IReadOnlyReactive<double>> StatsController::Get(const std::string& key) {
    const auto custom = namedCustomStats.find(key);
    if (custom != namedCustomStats.end()) {
        if (auto current = custom->second->Current()) return current;
        engine::Log::Error("StatController '" + custom->second->Id() + "' has no current value", logContext);
    }
    // Reached for plain statistics and also for a custom one without a current value, which then
    // reads as its saved number.
    return GetWritable<double>(key);
}

std::shared_ptr<ReactiveValue<bool>> StatsController::GetFlag(const std::string& key) {
    // The configured default matters only at creation; an existing saved flag keeps its value.
    return slot.Bools.GetOrCreate(key, [&] {
        return std::make_shared<ReactiveValue<bool>>(std::abs(info.Get(key).DefaultValue()) > flagThreshold);
    });
}

std::shared_ptr<ReactiveValue<double>> StatsController::GetNumber(const std::string& key) {
    return slot.Numbers.GetOrCreate(
        key, [&] { return std::make_shared<ReactiveValue<double>>(info.Get(key).DefaultValue()); });
}

bool StatsController::TryGet(const std::string& key, std::shared_ptr<IReadWriteReactive<>>& value) const {
    // Flags are looked up first, so an id present in both dictionaries yields its flag.
    if (auto flag = slot.Bools.Get(key)) {
        value = flag;
        return true;
    }
    if (auto number = slot.Numbers.Get(key)) {
        value = number;
        return true;
    }
    value = nullptr;
    return false;
}

}  // namespace bw
