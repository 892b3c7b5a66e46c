/*
 * Keeps one accumulator per param id, filled by derived classes through SetRecordParam and altered
 * by effects keyed by their source. Info needs SetTable first and throws without it.
 */
#include "minigame/params/RecordParams.h"

#include <stdexcept>

#include "data/params/ParamAccumulator.h"
#include "data/params/ParamEffect.h"
#include "data/params/ParamsInfo.h"

namespace bw::minigame {

RecordParams::RecordParams(std::string owner) : owner(std::move(owner)) {}

RecordParams::~RecordParams() = default;

// The pointers stay owned by this object. Their order follows the addresses of the ids, so it can
// differ between runs.
std::vector<IParam*> RecordParams::Params() const {
    std::vector<IParam*> values;
    values.reserve(params.size());
    for (const auto& [_, param] : params) values.push_back(param.get());
    return values;
}

void RecordParams::SetRecordParam(const ParamId* paramId, const ParamInfo* configuration, double value) {
    auto param = std::make_unique<ParamAccumulator>(configuration);
    param->SetBase(value);
    // Setting a param again destroys the old accumulator, with its effects and any pointer handed
    // out for it.
    params[paramId] = std::move(param);
}

const ParamsInfo& RecordParams::Info() const {
    if (!paramsInfo) throw std::logic_error(owner + " has no params table");
    return *paramsInfo;
}

void RecordParams::AddParam(std::unique_ptr<IParam>) {
    throw std::logic_error(owner + ".AddParam is not supported");
}

bool RecordParams::TryAddParam(const ParamId*, double) {
    throw std::logic_error(owner + ".TryAddParam is not supported");
}

bool RecordParams::TryGetParam(const ParamId* paramId, IParam*& param) {
    // Cleared first, so a failed lookup leaves null and not the caller's old pointer.
    param = nullptr;
    if (!paramId) return false;
    const auto found = params.find(paramId);
    if (found == params.end()) return false;
    param = found->second.get();
    return true;
}

void RecordParams::AddEffect(const std::string& sourceId, const ParamEffect& effect) {
    const auto found = params.find(effect.ParamId());
    if (found == params.end()) return;
    if (effect.IsMultiplier())
        found->second->Multiply(sourceId, effect.Value());
    else
        found->second->Add(sourceId, effect.Value());
}

void RecordParams::RemoveEffect(const std::string& sourceId, const ParamEffect& effect) {
    const auto found = params.find(effect.ParamId());
    if (found == params.end()) return;
    // Only the source id is passed on, so the effect must be of the same kind as the one added:
    // the kind decides which side is undone.
    if (effect.IsMultiplier())
        found->second->UnMultiply(sourceId);
    else
        found->second->UnAdd(sourceId);
}

}  // namespace bw::minigame
