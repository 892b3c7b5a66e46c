/*
 * Carries param values between a unit and its home module as effects, one component for each
 * direction: the first puts the module's values on the unit, the second the unit's values on the
 * module. Both work alike. Start settles the param ids, keeps those the giving side has,
 * subscribes to them and applies them once; Update passes the current values again after a change;
 * OnDestroy takes the effects back under the source id they were added with.
 */
#include "scene/units/HomeModuleParams.h"

#include "data/params/IParamIdsContainer.h"
#include "data/params/ParamEffect.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "logic/modules/ModuleController.h"
#include "logic/units/UnitController.h"
#include "scene/ModuleView.h"
#include "scene/units/UnitView.h"

namespace bw {

namespace {

// The ids the home module's view declares, all containers of its object in component order.
std::vector<const ParamId*> DeclaredIds(const ModuleView& view) {
    std::vector<const ParamId*> ids;
    const engine::SceneObject& object = view.Object();
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        // Matched by interface, so any kind of component on the view's object can contribute ids.
        if (const auto* container = dynamic_cast<const IParamIdsContainer*>(&object.ComponentAt(i))) {
            for (const ParamId* id : container->ParamIds()) ids.push_back(id);
        }
    }
    return ids;
}

}  // namespace

void HomeModuleParamsAffected::Fields(engine::FieldVisitor& v) {
    v("effectedParamIds", effectedParamIds);
    v("homeModuleId", homeModuleId);
}

void HomeModuleParamsAffected::Awake() {
    body = GetComponent<UnitView>();
}

void HomeModuleParamsAffected::Start() {
    ModuleView* view = body ? body->HomeModule() : nullptr;
    if (view == nullptr || body->Unit() == nullptr) return;
    // Ids and a module id set through the fields win; only empty ones are filled in from the home
    // module.
    if (effectedParamIds.empty()) effectedParamIds = DeclaredIds(*view);
    if (homeModuleId.empty()) homeModuleId = body->Unit()->HomeModuleDescriptor().ToString();
    home = view->Module();
    if (home == nullptr) return;
    for (const ParamId* id : effectedParamIds) {
        IParam* param = nullptr;
        // Ids the module lacks are left out of the applied list: of A, B and C with B missing, A
        // and C remain, and Update and OnDestroy walk just these two.
        if (!home->TryGetParam(id, param)) continue;
        applied.push_back(id);
        subscriptions.push_back(param->OnChanged().Subscribe([this](const double&) { Update(); }));
    }
    // The subscriptions report only later changes, so the values of the moment are applied here.
    Update();
}

// One changed param passes all applied ones again. If the module's value goes from 5 to 7, the
// unit is given an effect of 7 under the same source id.
void HomeModuleParamsAffected::Update() {
    UnitController* unit = body ? body->Unit() : nullptr;
    if (!unit || !home) return;
    for (const ParamId* id : applied) {
        IParam* param = nullptr;
        if (home->TryGetParam(id, param))
            unit->AddEffect(homeModuleId, ParamEffect(id, false, param->Value()));
    }
}

void HomeModuleParamsAffected::OnDestroy() {
    // Dropped before the effects are removed, so that a change arriving during the removal cannot
    // add them back through Update.
    subscriptions.clear();
    // A unit that left before its body has no params to take the additions from.
    UnitController* unit = body ? body->Unit() : nullptr;
    if (unit && home) {
        for (const ParamId* id : applied) unit->RemoveEffect(homeModuleId, ParamEffect(id, false, 0));
    }
    applied.clear();
}

void HomeModuleParamsInfluencer::Fields(engine::FieldVisitor& v) {
    v("influencedParamIds", influencedParamIds);
    v("homeModuleId", homeModuleId);
}

void HomeModuleParamsInfluencer::Awake() {
    body = GetComponent<UnitView>();
}

void HomeModuleParamsInfluencer::Start() {
    ModuleView* view = body ? body->HomeModule() : nullptr;
    unit = body ? body->Unit() : nullptr;
    if (view == nullptr || unit == nullptr) return;
    if (influencedParamIds.empty()) influencedParamIds = DeclaredIds(*view);
    if (homeModuleId.empty()) homeModuleId = unit->HomeModuleDescriptor().ToString();
    home = view->Module();
    if (home == nullptr) return;
    // Kept as a copy of its own because OnDestroy needs it to clear the module's effects, when the
    // unit may already have left.
    sourceId = unit->SourceId();
    for (const ParamId* id : influencedParamIds) {
        IParam* param = nullptr;
        // Here the unit is the giving side, so its params decide which ids are applied and
        // watched.
        if (!unit->TryGetParam(id, param)) continue;
        applied.push_back(id);
        subscriptions.push_back(param->OnChanged().Subscribe([this](const double&) { Update(); }));
    }
    Update();
}

void HomeModuleParamsInfluencer::Update() {
    // The stored unit is used only while the body still has that same unit; comparing the pointers
    // first keeps a departed unit from being asked for its params.
    if (!unit || !home || body->Unit() != unit) return;
    for (const ParamId* id : applied) {
        IParam* param = nullptr;
        if (unit->TryGetParam(id, param)) home->AddEffect(sourceId, ParamEffect(id, false, param->Value()));
    }
}

void HomeModuleParamsInfluencer::OnDestroy() {
    subscriptions.clear();
    // The module outlives the scene: its additions from this unit go with the body.
    if (home) {
        // Unlike the other component, this one does not ask for the unit: the effects sit on the
        // module and must go even after the unit has left.
        for (const ParamId* id : applied) home->RemoveEffect(sourceId, ParamEffect(id, false, 0));
    }
    applied.clear();
}

}  // namespace bw
