/*
 * Drives a module tree through reactive values: handlers subscribed in the constructor turn each
 * write of the remaining time, the level or the ownership into its consequences. A countdown that
 * ends raises the level, a new level applies its grade's effects and sets ownership, and gained
 * ownership makes the submodules apply their own grades. Effects are stored in accumulated params
 * under the node's source id, which is how they are withdrawn later. The constructor applies no
 * grade; PostInit does, once the tree and the forced targets are known. The CanApply methods
 * predict the result without changing a param.
 */
#include "logic/modules/ModuleController.h"

#include <algorithm>
#include <deque>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "data/modules/RemoteEnabledModulesInfo.h"
#include "data/params/Param.h"
#include "data/params/ParamAccumulator.h"
#include "engine/log/Log.h"
#include "foundation/ReactiveValueCastExtensions.h"
#include "framework/extensions/To.h"

namespace bw {

namespace {

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// The kind's remote key holds 0 or less (a text that is no integer counts as 0).
bool IsSwitchedOff(const ModuleId* kind, const RemoteEnabledModulesInfo* enabledModules,
                   const RemoteBalanceKeysInfo* keys) {
    const RemoteEnabledModulesInfo::EnabledModuleInfo* entry = nullptr;
    // The order of these tests matters: entry is read only after TryGetInfo has filled it. A
    // missing table, entry or key leaves the module switched on.
    if (!enabledModules || !keys || !enabledModules->TryGetInfo(kind, entry) || IsBlank(entry->remoteKey))
        return false;
    KeyInfo* key = nullptr;
    if (!keys->TryGet(entry->remoteKey, key)) return false;
    return To::Int(key->Value()).value_or(0) <= 0;
}

// What a module's persistent param saves: the base of an accumulated one, the value of a simple one.
double SavedNumber(const IParam& param) {
    // Effects are applied anew after loading, so saving the total would count them twice: a base
    // of 100 raised to 120 by effects is saved as 100.
    if (const auto* accumulator = dynamic_cast<const ParamAccumulator*>(&param)) return accumulator->Base();
    return param.Value();
}

}  // namespace

ModuleController::ModuleController(std::shared_ptr<const ModuleInfo> info, const ParamsInfo& paramsInfo,
                                   const ParamsContainerId* paramsContainerId, LocationSlot& locationSlot,
                                   ModuleController* parent, ModuleDescriptor descriptor,
                                   int32_t initialLevel, std::span<const ParamId* const> initialParamIds,
                                   const RemoteEnabledModulesInfo* enabledModules,
                                   const RemoteBalanceKeysInfo* keys)
    : info(std::move(info)),
      paramsContainerId(paramsContainerId),
      paramsInfo(paramsInfo),
      locationSlot(locationSlot),
      descriptor(descriptor),
      sourceId(descriptor.ToString()),
      parent(parent) {
    if (parent) {
        // The index is the number of siblings registered before, so the third submodule gets 2.
        // The parent keeps a bare pointer, so the node must stay alive while the tree is walked.
        submoduleIndex = static_cast<int32_t>(parent->submodules.size());
        parent->submodules.push_back(this);
        if (TryAddParam(ParamIds::Level(), initialLevel)) levelParam = params.at(ParamIds::Level());
    }
    // The root, or a node whose level param could not be added, gets a loose param at 0, so level
    // can be read without a null check. It is not in params, so it is neither listed nor saved.
    if (!levelParam) levelParam = std::make_shared<Param>(nullptr, 0);
    level = ReactiveValueCastExtensions::Cast<int32_t>(levelParam);

    upgradeDurationRemain = locationSlot.ModuleUpgradeDurationRemain.Get(sourceId);
    if (upgradeDurationRemain && IsSwitchedOff(descriptor.Id(), enabledModules, keys)) {
        // A switched-off module forgets its saved countdown and starts with a fresh one at 0, so
        // the upgrade does not resume.
        locationSlot.ModuleUpgradeDurationRemain.Remove(sourceId);
        upgradeDurationRemain = nullptr;
    }
    if (!upgradeDurationRemain) upgradeDurationRemain = std::make_shared<ReactiveValue<float>>(0.0f);
    // Starts from the restored time. With 0 here, the first step of a restored countdown would
    // look like a new start and apply the grading effects again.
    lastRemain = upgradeDurationRemain->Value();

    for (const ParamId* id : initialParamIds) TryAddParam(id, 0);

    // Subscribed last, so nothing set up above runs the handlers while the node is half built.
    subscriptions.push_back(
        upgradeDurationRemain->OnChanged().Subscribe([this](const float& value) { OnRemainChanged(value); }));
    subscriptions.push_back(
        isOwned.OnChanged().Subscribe([this](const bool& value) { OnOwnedChanged(value); }));
    subscriptions.push_back(
        level->OnChanged().Subscribe([this](const int32_t& value) { OnLevelChanged(value); }));
}

bool ModuleController::TryAddParam(const ParamId* id, double initialValue) {
    if (!id || params.contains(id)) return false;
    const ParamInfo* record = nullptr;
    if (!paramsInfo.TryGet(id, record)) {
        engine::Log::Error("No info about param '" + id->Name() + "'", ToString());
        return false;
    }
    std::shared_ptr<IParam> param;
    if (record->Behaviour() == ParamBehaviour::Accumulator) {
        auto accumulator = std::make_shared<ParamAccumulator>(record);
        if (initialValue != 0) accumulator->SetBase(initialValue);
        param = std::move(accumulator);
    } else {
        param = std::make_shared<Param>(record, initialValue);
    }
    // Saved state is loaded before the param is listed and announced, so listeners to onParamAdded
    // read the saved value and not the initial one. The handler inside keeps a reference to the
    // param, which stays valid because moving the shared pointer does not move the param.
    if (record->IsPersistent(paramsContainerId)) Persist(*param, *record);
    orderedParams.push_back(param.get());
    params.emplace(id, std::move(param));
    onParamAdded.Raise(id);
    return true;
}

void ModuleController::Persist(IParam& param, const ParamInfo& record) {
    auto saved = locationSlot.ModuleParams.Get(sourceId, true);
    const std::string name = record.Id()->Name();
    // Restored before the subscription below, so loading does not write the value straight back.
    if (auto entry = saved->Get(name)) param.SetValue(entry->Value());
    // The entry of a param never saved appears at its first change.
    subscriptions.push_back(param.OnChanged().Subscribe([saved, name, &param](const double&) {
        const double number = SavedNumber(param);
        if (auto entry = saved->Get(name)) {
            entry->SetValue(number);
        } else {
            saved->Add(name, std::make_shared<ReactiveValue<double>>(number));
        }
    }));
}

void ModuleController::AddOwnedParam(std::shared_ptr<IParam> param) {
    const ParamId* id = param->Info() ? param->Info()->Id() : nullptr;
    auto& held = params[id];
    // The old pointer must leave the ordered list before held is overwritten, since that may
    // destroy the param it points to. The replacement goes to the end of the order.
    if (held) std::erase(orderedParams, held.get());
    orderedParams.push_back(param.get());
    held = std::move(param);
    onParamAdded.Raise(id);
}

bool ModuleController::TryGetParam(const ParamId* id, IParam*& param) {
    param = nullptr;
    if (!id) return false;
    const auto found = params.find(id);
    if (found != params.end()) param = found->second.get();
    return param != nullptr;
}

std::vector<ModuleController::EffectedParam> ModuleController::FindEffectedParams(const ParamId* id) {
    std::vector<EffectedParam> reached;
    if (!id) return reached;
    IParam* param = nullptr;
    for (ModuleController* target : forcedEffectsModules) {
        if (target->TryGetParam(id, param)) reached.emplace_back(param, target);
    }
    // The climb stops at the first holder. If a submodule lacks the param while both its room and
    // the root hold it, only the room's param is reached.
    for (ModuleController* holder = this; holder; holder = holder->parent) {
        if (!holder->TryGetParam(id, param)) continue;
        reached.emplace_back(param, holder);
        break;
    }
    return reached;
}

void ModuleController::AddEffect(const std::string& source, const ParamEffect& effect) {
    ParamAccumulator* accumulator = nullptr;
    // The typed overload fails for a simple param as well as for a missing one, so one test covers
    // both.
    if (!TryGetParam(effect.ParamId(), accumulator)) return;
    if (effect.IsMultiplier()) {
        accumulator->Multiply(source, effect.Value());
    } else {
        accumulator->Add(source, effect.Value());
    }
}

void ModuleController::RemoveEffect(const std::string& source, const ParamEffect& effect) {
    ParamAccumulator* accumulator = nullptr;
    if (!TryGetParam(effect.ParamId(), accumulator)) return;
    if (effect.IsMultiplier()) {
        accumulator->UnMultiply(source);
    } else {
        accumulator->UnAdd(source);
    }
}

ModuleController::Effects ModuleController::GetEffects(const ParamId* id) const {
    Effects effects;
    if (IsOwned()) {
        for (const ParamEffect& effect : CurrentGrade().AfterEffects()) {
            if (effect.ParamId() == id) effects.push_back(effect);
        }
    }
    // Submodules are visited even when this node is not owned; each one tests its own ownership.
    for (const ModuleController* submodule : submodules) {
        Effects below = submodule->GetEffects(id);
        effects.insert(effects.end(), below.begin(), below.end());
    }
    return effects;
}

std::vector<ModuleController*> ModuleController::EnumerateAscending(bool includeSelf) {
    std::vector<ModuleController*> chain;
    for (ModuleController* node = includeSelf ? this : parent; node; node = node->parent)
        chain.push_back(node);
    return chain;
}

std::vector<ModuleController*> ModuleController::EnumerateDescending(bool includeSelf) {
    std::vector<ModuleController*> order;
    std::deque<ModuleController*> queue;
    if (includeSelf) {
        queue.push_back(this);
    } else {
        queue.insert(queue.end(), submodules.begin(), submodules.end());
    }
    // Taking from the front and adding children at the back gives level order: for submodules A
    // and B, with A1 under A, the result is A, B, A1.
    while (!queue.empty()) {
        ModuleController* node = queue.front();
        queue.pop_front();
        order.push_back(node);
        queue.insert(queue.end(), node->submodules.begin(), node->submodules.end());
    }
    return order;
}

std::vector<ModuleController*> ModuleController::EnumerateSubmodules(const ModuleId* kind) {
    std::vector<ModuleController*> found;
    for (ModuleController* node : EnumerateDescending(false)) {
        if (node->info->Module() == kind) found.push_back(node);
    }
    return found;
}

bool ModuleController::Contains(const ModuleController& other) const {
    // Climbs from the other node instead of searching the subtree, so the cost is its depth. The
    // climb starts at its parent, so a node does not contain itself.
    for (const ModuleController* node = other.parent; node; node = node->parent) {
        if (node == this) return true;
    }
    return false;
}

bool ModuleController::TryGetParent(const ModuleId* kind, ModuleController*& found) {
    for (ModuleController* node = this; node; node = node->parent) {
        if (node->info->Module() != kind) continue;
        found = node;
        return true;
    }
    found = nullptr;
    return false;
}

std::string ModuleController::ToString() const {
    return "ModuleController[" + sourceId + "]";
}

bool ModuleController::IsNextGradeAvailable() const {
    // The level equals the number of grades reached, so it is also the index of the next one. With
    // 3 grades, levels 0 to 2 have a next grade and level 3 has none; -1 counts as 0.
    return std::max(LevelValue(), 0) < static_cast<int32_t>(info->Grades().size());
}

void ModuleController::ApplyEffect(const ParamEffect& effect) {
    for (const auto& [param, holder] : FindEffectedParams(effect.ParamId())) {
        auto* accumulator = dynamic_cast<ParamAccumulator*>(param);
        if (!accumulator) continue;  // grade effects never change simple params
        if (effect.IsMultiplier()) {
            accumulator->Multiply(sourceId, effect.Value());
        } else {
            accumulator->Add(sourceId, effect.Value());
        }
    }
}

void ModuleController::WithdrawEffect(const ParamEffect& effect) {
    for (const auto& [param, holder] : FindEffectedParams(effect.ParamId())) {
        auto* accumulator = dynamic_cast<ParamAccumulator*>(param);
        if (!accumulator) continue;
        if (effect.IsMultiplier()) {
            accumulator->UnMultiply(sourceId);
        } else {
            accumulator->UnAdd(sourceId);
        }
    }
}

void ModuleController::ApplyEffects(const Effects& effects) {
    for (const ParamEffect& effect : effects) ApplyEffect(effect);
}

void ModuleController::WithdrawEffects(const Effects& effects) {
    for (const ParamEffect& effect : effects) WithdrawEffect(effect);
}

void ModuleController::PostInit(std::vector<ModuleController*> forced) {
    // Must come before Apply, because FindEffectedParams already reads the forced targets there.
    forcedEffectsModules = std::move(forced);
    Apply(LevelValue());
    // A restored countdown is running from the start, so OnRemainChanged sees no crossing for it
    // and would not apply these effects.
    if (IsUpgrading()) ApplyGradingEffects();
}

void ModuleController::OnLevelChanged(int32_t newLevel) {
    if (newLevel <= 0) {
        Cancel();
    } else {
        Apply(newLevel);
    }
}

// Level L takes the before effects from grades[L], the next grade, and the since-grading effects
// from grades[L - 1], the current one. With 3 grades, level 2 uses grades[2] and grades[1]; level
// 3 has no before effects and uses grades[2]; a level of 5 is held to grades[2] as well. Before
// effects are applied even to a node that is not owned.
void ModuleController::Apply(int32_t gradeLevel) {
    if (gradeLevel < 0) return;
    const auto& grades = info->Grades();
    const int32_t count = static_cast<int32_t>(grades.size());
    if (gradeLevel < count) ApplyEffects(grades[static_cast<size_t>(gradeLevel)].BeforeEffects());
    // The root has no parent to ask and counts as owned at level 0 too, which lets ownership
    // spread down from it.
    bool owned = true;
    if (parent) {
        if (LevelValue() <= 0) {
            isOwned.SetValue(false);
            return;
        }
        owned = parent->IsOwned();
    }
    if (gradeLevel > 0 && owned && count > 0)
        ApplyEffects(grades[static_cast<size_t>(std::min(gradeLevel, count) - 1)].SinceGradingEffects());
    // Written last, because OnOwnedChanged runs inside this write and the submodules then read
    // this node's ownership. By that time the node's own effects are in place.
    isOwned.SetValue(owned);
}

void ModuleController::Cancel() {
    const auto& grades = info->Grades();
    if (grades.empty()) return;
    // Withdrawal goes by source id, so the first grade's records supply only the param and the
    // kind of each effect, not an amount to take back.
    WithdrawEffects(grades[0].BeforeEffects());
    if (parent && !parent->IsOwned()) return;
    WithdrawEffects(grades[0].SinceGradingEffects());
}

void ModuleController::OnOwnedChanged(bool owned) {
    if (!owned) return;
    // Copied: applying a grade cannot add submodules, but the list must not be walked while it could.
    const std::vector<ModuleController*> children = submodules;
    // Each submodule applies its grade again now that its parent is owned; if it becomes owned in
    // turn, its own handler carries this one level further down.
    for (ModuleController* submodule : children) submodule->Apply(submodule->LevelValue());
}

void ModuleController::Upgrade() {
    IParam* duration = nullptr;
    if (TryGetUpgradeDuration(duration) && duration->Value() > 0) {
        // This write crosses the running threshold, so OnRemainChanged saves the countdown and
        // applies the grading effects. The level stays as it is until the time runs out.
        upgradeDurationRemain->SetValue(static_cast<float>(duration->Value()));
        return;
    }
    // A destroyed module at -1 goes straight to 1, as does one at 0.
    level->SetValue(LevelValue() < 0 ? 1 : LevelValue() + 1);
}

void ModuleController::OnRemainChanged(float newRemain) {
    const bool wasRunning = IsUpgradingDuration(lastRemain);
    const bool isRunning = IsUpgradingDuration(newRemain);
    lastRemain = newRemain;
    // Only crossing the threshold counts: a step from 10 to 5 does nothing more, 0 to 30 is a
    // start and 0.01 to 0 is an end.
    if (wasRunning == isRunning) return;
    if (isRunning) {
        locationSlot.ModuleUpgradeDurationRemain.Set(sourceId, upgradeDurationRemain);
        ApplyGradingEffects();
        return;
    }
    // The saved countdown goes first, so whatever reacts to the new level no longer finds it in
    // the slot. The node keeps its own pointer to the value and uses it for the next upgrade.
    locationSlot.ModuleUpgradeDurationRemain.Remove(sourceId);
    levelParam->SetValue(levelParam->Value() + 1);
}

void ModuleController::ApplyGradingEffects() {
    // The level is the index of the grade being built: rising from 1 to 2 uses grades[1].
    if (LevelValue() < static_cast<int32_t>(info->Grades().size()))
        ApplyEffects(info->GetGrade(LevelValue()).GradingEffects());
    for (ModuleController* submodule : submodules) {
        // A submodule below level 1 is passed over together with everything under it.
        if (submodule->LevelValue() >= 1) submodule->ApplyGradingEffects();
    }
}

void ModuleController::FinishUpgrade() {
    // Writing 0 takes the same path as a countdown that ran out, so the slot is cleared and the
    // level rises in OnRemainChanged.
    if (upgradeDurationRemain->Value() > 0) upgradeDurationRemain->SetValue(0.0f);
}

void ModuleController::DownUpgrade() {
    ParamEffect price;
    if (!info->Grades().empty() && info->Grades()[0].TryGetGrading(ParamIds::MoneySoft(), price) &&
        price.Value() != 0) {
        // Ownership drops before the level, so handlers of the level change, Cancel among them,
        // already see the module as not owned.
        isOwned.SetValue(false);
        level->SetValue(-1);
        return;
    }
    level->SetValue(1);
}

void ModuleController::CollectSinceGrading(int32_t gradeLevel, Effects& walk) const {
    // The given level applies to this node alone and may be one it has not reached yet; submodules
    // use their current levels. A level without a grade also leaves out the subtree below.
    if (gradeLevel <= 0 || gradeLevel > static_cast<int32_t>(info->Grades().size())) return;
    const Effects own = info->Grades()[static_cast<size_t>(gradeLevel - 1)].SinceGradingEffects();
    walk.insert(walk.end(), own.begin(), own.end());
    for (const ModuleController* submodule : submodules)
        submodule->CollectSinceGrading(submodule->LevelValue(), walk);
}

ModuleController::Effects ModuleController::GetEffectsSinceGradingAccumulated(int32_t gradeLevel) const {
    Effects walk;
    CollectSinceGrading(gradeLevel, walk);
    Effects merged;
    for (const ParamEffect& effect : walk) {
        auto stored = std::ranges::find_if(
            merged, [&](const ParamEffect& e) { return e.ParamId() == effect.ParamId(); });
        if (stored == merged.end()) {
            merged.push_back(effect);
            continue;
        }
        // Multipliers 1.2 and 1.5 merge into 1.8, additions 3 and 4 into 7. The first effect met
        // for a param sets the kind of the merged one.
        const double value =
            stored->IsMultiplier() ? stored->Value() * effect.Value() : stored->Value() + effect.Value();
        *stored = ParamEffect(stored->ParamId(), stored->IsMultiplier(), value);
    }
    return merged;
}

bool ModuleController::CanApplyNextGrade(std::vector<const ParamId*>& failParamIds) {
    // Must pick the same level as Upgrade, or the check would be for another grade than the one
    // bought.
    return CanApplyGrade(LevelValue() < 0 ? 1 : LevelValue() + 1, failParamIds);
}

bool ModuleController::CanApplyGrade(int32_t gradeLevel, std::vector<const ParamId*>& failParamIds) {
    failParamIds.clear();
    // Merging first matters: with a value of 5 and a capacity of 10, additions of 3 and 4 each fit
    // alone, but their sum gives 12 and fails. The loop does not stop at a failure, so the caller
    // gets the full list.
    for (const ParamEffect& effect : GetEffectsSinceGradingAccumulated(gradeLevel)) {
        if (!CanApplyEffect(effect)) failParamIds.push_back(effect.ParamId());
    }
    return failParamIds.empty();
}

bool ModuleController::CanApplyEffect(const ParamEffect& effect) {
    for (const auto& [param, holder] : FindEffectedParams(effect.ParamId())) {
        double predicted = 0;
        if (auto* accumulator = dynamic_cast<ParamAccumulator*>(param)) {
            double own = 0;
            if (effect.IsMultiplier()) {
                predicted = accumulator->Value() * effect.Value();
                // This node's present share is taken out, because the new grade replaces it: a
                // value of 30 that includes its 1.5 becomes 40 under a multiplier of 2.
                if (accumulator->TryGetMultiplier(sourceId, own)) predicted /= own;
            } else {
                predicted = accumulator->Value() + effect.Value();
                // The same for additions: 15 including an own 5, with a new 8, gives 18.
                if (accumulator->TryGetAddition(sourceId, own)) predicted -= own;
            }
        } else {
            // ApplyEffect skips simple params, yet their limits are still tested here.
            predicted =
                effect.IsMultiplier() ? param->Value() * effect.Value() : param->Value() + effect.Value();
        }
        const ParamInfo* record = param->Info();
        // A param without a record has no range or capacity to break.
        if (!record) continue;
        if (!record->Range().Contains(predicted)) return false;
        const ParamId* capacityId = nullptr;
        if (record->TryGet(LinkedParamPurpose::Capacity, capacityId)) {
            IParam* capacity = nullptr;
            // The capacity is looked up on the module that holds the param, not on this one. A
            // linked capacity that the holder lacks counts as a failure, while a value equal to
            // the capacity fits.
            if (!holder->TryGetParam(capacityId, capacity) || predicted > capacity->Value()) return false;
        }
    }
    return true;
}

}  // namespace bw
