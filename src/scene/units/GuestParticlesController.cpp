/*
 * Shows at most one effect object for a unit and swaps it as the unit's state changes. Start finds
 * the unit, then subscribes to its recovery value and to the critical and fatal reports of its
 * needs. The handlers decide whether an effect is due and pass its template path to Show, which
 * removes the current effect before making the next. The healing and death handlers drop their own
 * subscription once they have fired.
 */
#include "scene/units/GuestParticlesController.h"

#include <algorithm>

#include "data/params/IParam.h"
#include "data/profiles/RecoveryInfo.h"
#include "data/units/UnitInfo.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "logic/supplies/NecessitiesController.h"
#include "logic/supplies/UnitNecessity.h"
#include "logic/units/UnitController.h"
#include "scene/units/UnitView.h"

namespace bw {

void UnitNecessityParticle::Fields(engine::FieldVisitor& v) {
    v("necessity", necessity);
    v("particle", particle);
    v("parent", parent);
}

void GuestParticlesController::Inject(engine::Container& container) {
    necessities = container.TryResolve<NecessitiesController>();
    recoveryInfo = container.TryResolve<RecoveryInfo>();
}

void GuestParticlesController::Fields(engine::FieldVisitor& v) {
    v("unitView", unitView);
    v("necessitiesParticles", necessitiesParticles);
    v("deathParticle", deathParticle);
    v("healingParticle", healingParticle);
    v("parent", parent);
}

void GuestParticlesController::Start() {
    if (!unitView) unitView = engine::Handle<UnitView>(Object().GetComponent<UnitView>());
    UnitController* unit = unitView ? unitView->Unit() : nullptr;
    // Without a unit nothing is subscribed, so no effect ever shows.
    if (!unit) return;
    if (recoveryInfo && unit->TryGetParam(recoveryInfo->RecoveryParamId(), recovery)) {
        recoveryChanged =
            recovery->OnChanged().Subscribe([this](const double& value) { OnRecoveryChanged(value); });
        // The value may already be past the threshold, which the subscription would not report.
        // The call comes after the assignment so that the handler's Reset finds a subscription to
        // drop.
        OnRecoveryChanged(recovery->Value());
    }
    if (necessities && necessities->TryGet(*unit, necessity)) {
        critical = necessity->OnCritical.Subscribe(
            [this](const ParamId* param, bool isCritical) { OnCritical(param, isCritical); });
        fatal = necessity->OnFatal.Subscribe([this](const ParamId*, bool isFatal) { OnFatal(isFatal); });
    }
    // Covers a unit that was fatal before this component started. Being last, it replaces a
    // healing effect shown a few lines above.
    if (necessities && necessities->IsFatalUnit(*unit)) OnFatal(true);
}

void GuestParticlesController::OnDestroy() {
    recoveryChanged.Reset();
    critical.Reset();
    fatal.Reset();
}

void GuestParticlesController::OnRecoveryChanged(double value) {
    const UnitController* unit = unitView ? unitView->Unit() : nullptr;
    // The threshold itself counts as reached: at a threshold of 80, a value of 79.5 keeps waiting
    // and 80 shows the effect.
    if (!unit || value < static_cast<double>(unit->Record().StayParamThreshold())) return;
    recoveryChanged.Reset();
    Show(healingParticle, parent.Get());
}

void GuestParticlesController::OnFatal(bool isFatal) {
    if (!isFatal) return;
    // Dropped at the first fatal report, so a repeated one does not restart the effect.
    fatal.Reset();
    Show(deathParticle, parent.Get());
}

bool GuestParticlesController::IsHealed() const {
    const UnitController* unit = unitView ? unitView->Unit() : nullptr;
    return unit && unit->IsRecoveryComplete();
}

void GuestParticlesController::OnCritical(const ParamId* param, bool isCritical) {
    // A need without an entry is ignored both when it turns critical and when it is met, so it
    // leaves the current effect alone. Of two entries for one need, the first is used.
    const auto entry = std::ranges::find(necessitiesParticles, param, &UnitNecessityParticle::necessity);
    if (entry == necessitiesParticles.end()) return;
    if (!isCritical) {
        Clear();
        return;
    }
    const UnitController* unit = unitView ? unitView->Unit() : nullptr;
    // The unit's state is asked afresh instead of being remembered from the other handlers, so the
    // order in which the reports arrive does not matter here.
    if (!unit || (necessities && necessities->IsFatalUnit(*unit)) || IsHealed()) return;
    Show(entry->particle, entry->parent.Get());
}

void GuestParticlesController::Clear() {
    if (engine::SceneObject* shown = instance.Get()) GetWorld().Destroy(*shown);
    instance = {};
}

void GuestParticlesController::Show(const std::string& path, engine::SceneObject* under) {
    // Comes before every early return: an empty path or a template that cannot be made still takes
    // the old effect away.
    Clear();
    if (path.empty()) return;
    auto* assets = GetWorld().Services().Find<engine::AssetDatabase>();
    const auto source = assets ? assets->LoadTemplate(path) : nullptr;
    // Without a given parent the effect hangs under this component's own object.
    engine::SceneObject* made = source ? source->Instantiate(GetWorld(), under ? under : &Object()) : nullptr;
    if (!made) {
        // A need can turn critical again and again, so each failing path is remembered and logged
        // once. A missing asset database ends here as well.
        if (std::ranges::find(reported, path) == reported.end()) {
            engine::Log::Error("The effect '" + path + "' of '" + Object().ScenePath() + "' is not found",
                               Object().ScenePath());
            reported.push_back(path);
        }
        return;
    }
    instance = engine::Handle<engine::SceneObject>(*made);
}

}  // namespace bw
