#include "minigame/objects/InteractableView.h"

#include <stdexcept>

#include "data/minigame/InteractablesInfo.h"
#include "data/params/ParamAccumulator.h"
#include "data/params/ParamEffect.h"
#include "data/params/ParamId.h"
#include "data/params/ParamsInfo.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/reflect/VectorField.h"

namespace bw::minigame {

InteractableView::InteractableView() = default;
InteractableView::~InteractableView() = default;

void InteractableView::Fields(engine::FieldVisitor& v) {
    v("id", id);
    v("isRequiredOverlay", isRequiredOverlay);
    v("overlayAnchorOffset", overlayAnchorOffset);
    v("strengthId", strengthId);
}

void InteractableView::Inject(engine::Container& container) {
    info = container.TryResolve<InteractableInfo>();
    paramsInfo = container.TryResolve<ParamsInfo>();
}

std::vector<IParam*> InteractableView::Params() const {
    std::vector<IParam*> values;
    for (const auto& [_, param] : params) values.push_back(param.get());
    return values;
}

void InteractableView::Start() {
    if (!info || !paramsInfo) return;
    for (const ParamInfo& record : info->Parameters()) {
        const bw::ParamInfo* configuration = nullptr;
        if (!paramsInfo->TryGet(record.paramId, configuration)) {
            engine::Log::Error(
                "Param " + (record.paramId ? record.paramId->Name() : std::string()) + " not found",
                Object().Name());
            return;
        }
        auto param = std::make_unique<ParamAccumulator>(configuration);
        param->SetBase(record.value);
        params[record.paramId] = std::move(param);
    }
    IParam* found = nullptr;
    if (!TryGetParam(strengthId, found)) {
        engine::Log::Error("Param " + (strengthId ? strengthId->Name() : std::string()) + " not found",
                           Object().Name());
        return;
    }
    strength = found;
    progress.SetValue(1);
    repair = strength->Value();
}

void InteractableView::Interact(double points) {
    if (!strength) return;
    repair -= points;
    progress.SetValue(strength->Value() != 0 ? repair / strength->Value() : 0);
    OnInteractEvent.Raise();
    if (progress.Value() > 0) return;
    OnCompleteEvent.Raise();
    isComplete.SetValue(true);
}

const ParamsInfo& InteractableView::Info() const {
    if (!paramsInfo) throw std::logic_error("InteractableView has no params table");
    return *paramsInfo;
}

void InteractableView::AddParam(std::unique_ptr<IParam>) {
    throw std::logic_error("InteractableView.AddParam is not supported");
}

bool InteractableView::TryAddParam(const ParamId*, double) {
    throw std::logic_error("InteractableView.TryAddParam is not supported");
}

bool InteractableView::TryGetParam(const ParamId* paramId, IParam*& param) {
    param = nullptr;
    if (!paramId) return false;
    const auto found = params.find(paramId);
    if (found == params.end()) return false;
    param = found->second.get();
    return true;
}

void InteractableView::AddEffect(const std::string& sourceId, const ParamEffect& effect) {
    const auto found = params.find(effect.ParamId());
    if (found == params.end()) return;
    if (effect.IsMultiplier())
        found->second->Multiply(sourceId, effect.Value());
    else
        found->second->Add(sourceId, effect.Value());
}

void InteractableView::RemoveEffect(const std::string& sourceId, const ParamEffect& effect) {
    const auto found = params.find(effect.ParamId());
    if (found == params.end()) return;
    if (effect.IsMultiplier())
        found->second->UnMultiply(sourceId);
    else
        found->second->UnAdd(sourceId);
}

}  // namespace bw::minigame
