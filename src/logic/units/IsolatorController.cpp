#include "logic/units/IsolatorController.h"

#include <algorithm>

namespace bw {

IsolatorController::IsolatorController(const IsolatorInfo& info, LocationModules& modules,
                                       const IReadOnlyReactive<engine::DateTime>& time,
                                       UnitsController& units, BattlesController& battles)
    : info(info), modules(modules), time(time), units(units), battles(battles) {
    // Before any riot listens, so that a rioter is isolated before its departure can end the riot.
    removals = units.OnUnitRemoved.Subscribe([this](UnitController* unit) {
        // A unit that leaves the location is destroyed after this event: its watch goes with it, and it
        // is not sent anywhere.
        const auto& kind = this->units.Get(unit->Descriptor().Id());
        if (std::ranges::find(kind, unit) == kind.end()) {
            releases.erase(unit);
            return;
        }
        Isolate(*unit);
    });
}

void IsolatorController::Start() {
    if (modules.IsRegistrationFinished()) return Begin();
    registration = modules.OnRegistrationFinished().Subscribe([this] {
        registration.Reset();
        Begin();
    });
}

void IsolatorController::Begin() {
    for (ModuleController* module : modules.Get(info.ModuleId())) {
        if (!module) continue;
        isolatorModule = module;
        break;
    }
    if (!isolatorModule) return;
    // Units restored from the save while isolated.
    for (UnitController* unit : units.Get(info.IsolationGroup())) {
        if (unit->State().HasModuleExpiration()) WatchRelease(*unit);
    }
}

void IsolatorController::Isolate(UnitController& unit) {
    IBattleController* riot = nullptr;
    if (!isolatorModule || !IsWithin(unit.Group(), info.IsolationGroup()) || !battles.TryGet(unit, riot) ||
        !riot->IsBattling(unit))
        return;
    const engine::DateTime expiry = time.Value() + unit.Record().IsolationDuration();
    unit.State().SetModule(isolatorModule->Descriptor(), expiry);
    WatchRelease(unit);
    OnUnitIsolated.Raise(&unit, true);
}

void IsolatorController::WatchRelease(UnitController& unit) {
    UnitController* watched = &unit;
    releases[watched] = unit.State().ModuleChanged().Subscribe(
        [this, watched](const ModuleDescriptor& module, const engine::DateTime&) {
            // Once: the first change of the assignment ends the watch.
            const engine::Subscription ended = std::move(releases[watched]);
            releases.erase(watched);
            if (module != isolatorModule->Descriptor()) OnUnitIsolated.Raise(watched, false);
        });
}

}  // namespace bw
