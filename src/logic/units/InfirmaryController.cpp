/*
 * Moves units in and out of infirmary modules as their needs cross the critical and fatal marks.
 * Start waits for the module registration, Begin collects the modules and attaches Listen to
 * present and later need views, and from then on the two handlers set up there work through the
 * unit's module assignment.
 */
#include "logic/units/InfirmaryController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "foundation/ExtensionsList.h"

namespace bw {
namespace {

// Where between the critical value and its golden-section share a restored patient's sickness lies.
constexpr double GoldenShare = 0.618034;

}  // namespace

void InfirmaryController::Start() {
    if (modules.IsRegistrationFinished()) return Begin();
    registration = modules.OnRegistrationFinished().Subscribe([this] {
        // Dropped so that Begin runs once; a second run would list the modules twice.
        registration.Reset();
        Begin();
    });
}

void InfirmaryController::Begin() {
    for (ModuleController* module : modules.Get(info.InfirmaryModuleId())) {
        if (module) infirmaryModules.push_back(module);
    }
    // Without a module nothing is listened to, so SendToInfirmary never draws from an empty list.
    if (infirmaryModules.empty()) return;
    std::vector<UnitNecessity*> existing;
    for (const auto& [unit, view] : necessities.UnitNecessities()) existing.push_back(view.get());
    for (UnitNecessity* view : existing) Listen(*view);
    added = necessities.OnUnitNecessityAdded.Subscribe([this](UnitNecessity& view) { Listen(view); });
}

bool InfirmaryController::IsCritical(const UnitController& unit) const {
    UnitNecessity* view = nullptr;
    return necessities.TryGet(unit, view) && view->IsCritical(info.SickParamId());
}

bool InfirmaryController::IsInInfirmary(const UnitController& unit) const {
    return unit.State().HasModule() && unit.State().Module().Id() == info.InfirmaryModuleId();
}

void InfirmaryController::SendToInfirmary(UnitController& unit) {
    const ModuleController* module = ExtensionsList::GetRandom(infirmaryModules);
    unit.State().SetModule(module->Descriptor(), engine::DateTime());
}

void InfirmaryController::Listen(UnitNecessity& view) {
    UnitController& unit = view.Unit();
    const ParamId* sick = info.SickParamId();
    if (IsInInfirmary(unit)) {
        const auto need = std::ranges::find_if(view.Necessities(),
                                               [sick](const auto& n) { return n.first->ParamId() == sick; });
        if (need != view.Necessities().end()) {
            const double critical = need->first->ThresholdCritical();
            const double low = critical * GoldenShare;
            // With a critical value of 30, low is 18.54 and a draw of 0.5 gives 24.27. This
            // happens before the handlers below are attached, so they do not react to it.
            need->second->SetValue(low + engine::Random::Value() * (critical - low));
        }
    }
    auto& listeners = listened[&view];
    listeners.clear();
    listeners.push_back(view.OnCritical.Subscribe([this, &view, sick](const ParamId* id, bool critical) {
        UnitController& patient = view.Unit();
        if (id == sick && critical && !view.IsFatal(sick) && !patient.State().HasModule())
            SendToInfirmary(patient);
    }));
    listeners.push_back(view.OnFatal.Subscribe([this, &view, sick](const ParamId* id, bool fatal) {
        UnitController& patient = view.Unit();
        // Any fatal need ends the stay; the id is compared with sickness only on the way back out
        // of the fatal band.
        if (fatal) {
            if (IsInInfirmary(patient)) patient.State().UnsetModule();
        } else if (id == sick && view.IsCritical(sick) && !patient.State().HasModule()) {
            SendToInfirmary(patient);
        }
    }));
}

}  // namespace bw
