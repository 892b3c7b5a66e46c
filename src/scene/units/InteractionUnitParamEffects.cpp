/*
 * Follows the body's current action and, while it is a usage that progresses, keeps one generator
 * on the unit for each param shared with the used module. ListenAction gathers the shared params
 * and the usage's length, then watches the usage's progress and disposal. `matching`, `sourceId`
 * and `generating` together record what is set on the unit, so StopGenerators can take back
 * exactly that.
 */
#include "scene/units/InteractionUnitParamEffects.h"

#include <algorithm>

#include "data/params/IParam.h"
#include "engine/reflect/FieldVisitor.h"
#include "logic/modules/ModuleController.h"
#include "logic/units/UnitController.h"
#include "scene/modules/UsableModule.h"
#include "scene/units/UnitView.h"

namespace bw {

void InteractionUnitParamEffects::Fields(engine::FieldVisitor& v) {
    v("excludeParams", excludeParams);
}

void InteractionUnitParamEffects::Awake() {
    body = GetComponent<UnitView>();
}

void InteractionUnitParamEffects::Start() {
    if (!body) return;
    actionChanged = body->Action().OnChanged().Subscribe(
        [this](const std::shared_ptr<IAction>& action) { ListenAction(action); });
    // Picks up an action that was already current before the subscription was made.
    ListenAction(body->Action().Value());
}

void InteractionUnitParamEffects::OnDestroy() {
    actionChanged.Reset();
    progressChanged.Reset();
    disposedChanged.Reset();
    StopGenerators();
}

void InteractionUnitParamEffects::ListenAction(const std::shared_ptr<IAction>& action) {
    auto* next = dynamic_cast<Usage*>(action.get());
    UnitController* unit = body ? body->Unit() : nullptr;
    // These early returns leave the previous usage's subscriptions and generators alone; that
    // usage still ends its growth through its own progress or disposal.
    if (!next || !unit || !next->Interactable()) return;
    UsableModule& usable = *next->Interactable();
    ModuleController* module = usable.View() ? usable.View()->Module() : nullptr;
    if (!module) return;
    std::vector<Generator> shared;
    for (const auto& [id, param] : unit->AllParams()) {
        IParam* moduleParam = nullptr;
        if (std::ranges::find(excludeParams, id) != excludeParams.end() ||
            !module->TryGetParam(id, moduleParam))
            continue;
        shared.push_back({id, moduleParam->Value()});
    }
    if (shared.empty()) return;

    progressChanged.Reset();
    disposedChanged.Reset();
    // Has to run before `matching` and `sourceId` are replaced, as it removes the old generators
    // by those very values.
    StopGenerators();
    matching = std::move(shared);
    sourceId = module->SourceId();
    const double hours = usable.UsageDuration().TotalHours();
    // A usage that is given back stops its growth even when its module never said that it stopped.
    auto follow = [this, next, hours](bool progressing) {
        // The check on `hours` also keeps the division below from a zero length.
        if (!progressing || next->IsDisposed().Value() || hours <= 0) {
            StopGenerators();
            return;
        }
        UnitController* owner = body ? body->Unit() : nullptr;
        if (!owner) return;
        // A rate per hour: a module value of 30 and a usage of 1.5 hours give 20, which adds up to
        // 30 over the full use.
        for (const Generator& generator : matching)
            owner->SetGenerator(generator.id, sourceId, generator.perUse / hours, false);
        generating = true;
    };
    progressChanged =
        next->InProgress().OnChanged().Subscribe([follow](const bool& value) { follow(value); });
    disposedChanged = next->IsDisposed().OnChanged().Subscribe([this](const bool& value) {
        if (value) StopGenerators();
    });
    follow(next->InProgress().Value());
}

void InteractionUnitParamEffects::StopGenerators() {
    if (!generating) return;
    generating = false;
    UnitController* unit = body ? body->Unit() : nullptr;
    if (!unit) return;
    for (const Generator& generator : matching) unit->RemoveGenerator(generator.id, sourceId);
}

}  // namespace bw
