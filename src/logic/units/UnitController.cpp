/*
 * Holds the live params of one unit and moves them with location time. The constructor fixes the
 * set of params, taking persistent ones from the saved state and writing their changes back.
 * Effects then alter a param at once, while generators are hourly rates that Update applies tick
 * by tick; both ignore an id the unit lacks. Update also ends a module stay whose time has come.
 */
#include "logic/units/UnitController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "data/params/ParamIds.h"

namespace bw {

UnitController::UnitController(std::shared_ptr<const UnitInfo> info, std::shared_ptr<UnitState> state,
                               UnitDescriptor descriptor, std::span<const ParamId* const> extraParamIds,
                               const ParamsInfo& paramsInfo, const NecessitiesInfo& necessities,
                               const ILocationActivity& location, ModuleDescriptor home)
    : info(std::move(info)),
      state(std::move(state)),
      descriptor(std::move(descriptor)),
      location(location),
      paramsInfo(paramsInfo),
      necessities(necessities),
      home(home) {
    std::vector<const ParamId*> ids;
    // Read through the member, since the parameter of the same name has been moved from. A unit
    // without a group gets only the extra params.
    if (const UnitsGroup* group = this->info->Group()) ids = group->UnitParamIdsRecursive();
    ids.insert(ids.end(), extraParamIds.begin(), extraParamIds.end());
    CreateParams(ids);
}

void UnitController::CreateParams(std::span<const ParamId* const> ids) {
    for (const ParamId* id : ids) {
        const ParamInfo* record = nullptr;
        // The list ends at the first id without record: the ids after it get no param either.
        if (!paramsInfo.TryGet(id, record)) return;
        // A group may name a param its parent names too; the unit carries it once.
        if (params.contains(id)) continue;
        auto param = std::make_unique<ParamAccumulator>(record);
        const double defaultValue = DefaultValue(id);
        if (record->IsPersistent(info->ParamsContainerId())) {
            std::shared_ptr<UnitState::Value> saved = state->Get(ParamDescriptor(id), defaultValue);
            // Set before the subscription below, so loading a value does not write it back. The
            // handler shares ownership of the saved value.
            param->SetBase(saved->Value());
            savedValues.push_back(
                param->OnChanged().Subscribe([saved](const double& value) { saved->SetValue(value); }));
        } else {
            param->SetBase(defaultValue);
        }
        params.emplace(id, std::move(param));
    }
}

double UnitController::DefaultValue(const ParamId* id) const {
    std::shared_ptr<NecessityInfo> need;
    if (necessities.TryGet(info->LocationId(), id, need)) {
        // A need starts between its critical threshold and the top of the range: with 30 and 100,
        // somewhere from 30 to 100, so not below critical.
        return FloatRange(need->ThresholdCritical(), necessities.Range().max).GetRandom();
    }
    const ParamEffect* stay = nullptr;
    return info->StayEffects().TryGet(id, stay) ? stay->Value() : 0.0;
}

ParamAccumulator* UnitController::Find(const ParamId* id) const {
    const auto found = id ? params.find(id) : params.end();
    return found != params.end() ? found->second.get() : nullptr;
}

void UnitController::AddParam(std::unique_ptr<IParam>) {
    throw std::logic_error("the params of " + ToString() + " are fixed");
}

bool UnitController::TryAddParam(const ParamId*, double) {
    throw std::logic_error("the params of " + ToString() + " are fixed");
}

bool UnitController::TryGetParam(const ParamId* id, IParam*& param) {
    param = Find(id);
    return param != nullptr;
}

void UnitController::AddEffect(const std::string& sourceId, const ParamEffect& effect) {
    ParamAccumulator* param = Find(effect.ParamId());
    if (!param) return;
    if (effect.IsMultiplier()) {
        param->Multiply(sourceId, effect.Value());
    } else {
        param->Add(sourceId, effect.Value());
    }
}

void UnitController::RemoveEffect(const std::string& sourceId, const ParamEffect& effect) {
    ParamAccumulator* param = Find(effect.ParamId());
    if (!param) return;
    // The source id alone withdraws the part, whatever the value, but the effect must be of the
    // same kind as the one added.
    if (effect.IsMultiplier()) {
        param->UnMultiply(sourceId);
    } else {
        param->UnAdd(sourceId);
    }
}

void UnitController::SetGenerator(const ParamId* id, const std::string& generatorId, double generation,
                                  bool silent) {
    ParamAccumulator* param = Find(id);
    // A NaN or infinite rate would spread through the sum into the param, so it is refused.
    if (!param || !std::isfinite(generation)) return;
    auto& generator = generators[param];
    // One accumulator per param sums the rates of its sources.
    if (!generator) generator = std::make_unique<ParamAccumulator>(param->Info());
    generator->Add(generatorId, generation);
    if (silent) {
        silentGenerators.insert(generatorId);
    } else {
        OnGenerationStarted.Raise(id, *generator);
    }
}

void UnitController::RemoveGenerator(const ParamId* id, const std::string& generatorId) {
    ParamAccumulator* param = Find(id);
    const auto found = param ? generators.find(param) : generators.end();
    if (found == generators.end()) return;
    ParamAccumulator& generator = *found->second;
    generator.UnAdd(generatorId);
    silentGenerators.erase(generatorId);
    const auto additions = generator.Additions();
    // True also when nothing is left. With a silent and a normal source, removing the normal one
    // raises OnGenerationFinished although the silent rate goes on; removing the silent one raises
    // nothing.
    const bool onlySilent = std::all_of(additions.begin(), additions.end(), [this](const auto& addition) {
        return silentGenerators.contains(addition.source);
    });
    if (additions.empty()) generators.erase(found);
    if (onlySilent) OnGenerationFinished.Raise(id);
}

void UnitController::Update(engine::DateTime time, engine::TimeSpan elapsed) {
    // In an inactive location the params stand still and no module stay expires.
    if (!location.IsActive()) return;
    const double hours = elapsed.TotalHours();
    for (const auto& [param, generator] : generators) {
        // A value of 50 with a rate of -4 an hour becomes 48 after half an hour, before it is held
        // within the param's range.
        double value = param->Value() + generator->Value() * hours;
        if (param->Info()) value = param->Info()->Range().Clamp(value);
        param->SetValue(value);
    }
    if (state->HasModuleExpiration() && state->ModuleExpiration() <= time) state->UnsetModule();
}

bool UnitController::IsRecoveryComplete() const {
    const ParamAccumulator* recovery = Find(ParamIds::Recovery());
    return recovery && recovery->Value() >= static_cast<double>(info->StayParamThreshold());
}

void UnitController::CompleteRecovery() {
    if (ParamAccumulator* recovery = Find(ParamIds::Recovery())) {
        // Exactly the threshold, the lowest value IsRecoveryComplete accepts.
        recovery->SetValue(static_cast<double>(info->StayParamThreshold()));
    }
}

bool UnitController::AddItem(const ItemId* item) {
    ++items[item];
    return true;
}

bool UnitController::TakeItem(const ItemId* item) {
    const auto found = items.find(item);
    if (found == items.end()) return false;
    // An entry lasts while at least one piece is left: of 2 pieces, the first take leaves 1 and
    // the second erases the entry.
    if (--found->second <= 0) items.erase(found);
    return true;
}

}  // namespace bw
