/*
 * Builds the countdowns once the modules are registered, then steps them by the frame time,
 * passing over those that a live Yield subscription holds.
 */
#include "logic/modules/LocationConstructions.h"

namespace bw {

LocationConstructions::LocationConstructions(LocationModules& modules, ConstructionsController& constructions,
                                             const ModulesInfo& modulesInfo, const engine::Time& time)
    : modules(modules), constructionsController(constructions), modulesInfo(modulesInfo), time(time) {
    // The finishing event is raised once, so a location that has already finished must be handled
    // here.
    if (modules.IsRegistrationFinished()) {
        Create();
    } else {
        registrationFinished = modules.OnRegistrationFinished().Subscribe([this] { Create(); });
    }
}

void LocationConstructions::Create() {
    registrationFinished.Reset();
    for (ModuleController* module : modules.Modules()) {
        IParam* duration = nullptr;
        if (!module || !module->TryGetUpgradeDuration(duration)) continue;
        constructions.push_back(
            std::make_unique<ModuleConstruction>(*module, constructionsController, modulesInfo));
        constructions.back()->SetBuilders(1);
    }
}

void LocationConstructions::Tick() {
    const float seconds = static_cast<float>(time.Delta());
    for (const auto& construction : constructions) {
        if (!yielded.contains(&construction->Module())) construction->Step(seconds);
    }
}

engine::Subscription LocationConstructions::Yield(const ModuleController& module) {
    // The multiset takes one entry per call, so a module yielded twice resumes after both
    // subscriptions end; erasing by iterator removes just the entry of that call.
    const auto entry = yielded.insert(&module);
    return engine::Subscription([this, entry] { yielded.erase(entry); });
}

}  // namespace bw
