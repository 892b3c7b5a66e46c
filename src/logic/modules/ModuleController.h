#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "data/locations/LocationSlot.h"
#include "data/modules/ModuleDescriptor.h"
#include "data/modules/ModuleInfo.h"
#include "data/params/IParam.h"
#include "data/params/ParamEffect.h"
#include "data/params/ParamsContainerId.h"
#include "data/params/ParamsInfo.h"
#include "engine/core/Subscription.h"
#include "foundation/Event.h"
#include "foundation/ReactiveValue.h"

namespace bw {

class RemoteBalanceKeysInfo;
class RemoteEnabledModulesInfo;

// One node of a location's module tree: a room, a piece of equipment or a submodule. It owns its params,
// saves the persistent ones in the location slot under its descriptor, routes its grade effects to the
// nearest holder of each param (itself or an ancestor, most often the root) and to its forced targets,
// and rises grade by grade, at once or through a saved countdown that the construction counts down.
// Main thread only; level, ownership and countdown rules run inside the write that causes them.
class ModuleController {
public:
    using Effects = std::vector<ParamEffect>;
    using EffectedParam = std::pair<IParam*, ModuleController*>;

    // A remaining time counts as running above 2^-12 s.
    static constexpr float RunningDuration = 1.0f / 4096.0f;

    // `parent` must outlive the node; none for the root. `enabledModules` and `keys` may be none.
    ModuleController(std::shared_ptr<const ModuleInfo> info, const ParamsInfo& paramsInfo,
                     const ParamsContainerId* paramsContainerId, LocationSlot& locationSlot,
                     ModuleController* parent, ModuleDescriptor descriptor, int32_t initialLevel,
                     std::span<const ParamId* const> initialParamIds,
                     const RemoteEnabledModulesInfo* enabledModules, const RemoteBalanceKeysInfo* keys);
    virtual ~ModuleController() = default;
    ModuleController(const ModuleController&) = delete;
    ModuleController& operator=(const ModuleController&) = delete;

    const ModuleInfo& Info() const { return *info; }
    const ModuleDescriptor& Descriptor() const { return descriptor; }
    // The descriptor's text: the source id of the node's effects and the key of its saved state.
    const std::string& SourceId() const { return sourceId; }
    int32_t SubmoduleIndex() const { return submoduleIndex; }
    ReactiveValue<int32_t>& Level() { return *level; }
    int32_t LevelValue() const { return level->Value(); }
    ReactiveValue<float>& UpgradeDurationRemain() { return *upgradeDurationRemain; }
    ModuleController* Parent() const { return parent; }
    bool IsRoot() const { return parent == nullptr; }
    bool IsOwned() const { return isOwned.Value(); }
    ReactiveValue<bool>& Owned() { return isOwned; }
    const std::vector<ModuleController*>& Submodules() const { return submodules; }
    const std::map<const ParamId*, std::shared_ptr<IParam>>& Params() const { return params; }
    // The node's params in the order it gained them.
    const std::vector<IParam*>& OrderedParams() const { return orderedParams; }
    // Raised with the id of every param the node gains, once it can be read.
    Event<const ParamId*>& OnParamAdded() { return onParamAdded; }

    // False for no id, an id the node holds, or a param without record ("No info about param '{0}'").
    virtual bool TryAddParam(const ParamId* id, double initialValue);
    // The node's own param only; false (and none) for no id or a param it lacks.
    virtual bool TryGetParam(const ParamId* id, IParam*& param);
    template <class T>
    bool TryGetParam(const ParamId* id, T*& typed) {
        IParam* param = nullptr;
        typed = TryGetParam(id, param) ? dynamic_cast<T*>(param) : nullptr;
        return typed != nullptr;
    }

    // What an effect of this node on the param reaches: each forced target holding it, then the nearest
    // holder among the node and its ancestors.
    std::vector<EffectedParam> FindEffectedParams(const ParamId* id);
    // An effect of another source (a unit mirroring its params) on the node's own accumulated param;
    // effects on simple params or params the node lacks are ignored.
    virtual void AddEffect(const std::string& sourceId, const ParamEffect& effect);
    virtual void RemoveEffect(const std::string& sourceId, const ParamEffect& effect);
    // The after effects on the param of the current grades of the owned nodes of the subtree, depth first.
    Effects GetEffects(const ParamId* id) const;

    std::vector<ModuleController*> EnumerateAscending(bool includeSelf);
    // Breadth first.
    std::vector<ModuleController*> EnumerateDescending(bool includeSelf);
    std::vector<ModuleController*> EnumerateSubmodules(const ModuleId* kind);
    bool Contains(const ModuleController& other) const;
    // The node itself when of that kind, else the nearest ancestor of it; false (and none) without one.
    bool TryGetParent(const ModuleId* kind, ModuleController*& found);

    // "ModuleController[{descriptor}]".
    virtual std::string ToString() const;

    // Grades.
    const ModuleInfo::Grade& CurrentGrade() const { return info->GetGrade(LevelValue() - 1); }
    const ModuleInfo::Grade& NextGrade() const { return info->GetGrade(std::max(LevelValue(), 0)); }
    bool IsNextGradeAvailable() const;
    bool IsUpgrading() const { return IsUpgradingDuration(upgradeDurationRemain->Value()); }
    static bool IsUpgradingDuration(float seconds) { return seconds > RunningDuration; }
    bool TryGetUpgradeDuration(IParam*& param) { return TryGetParam(ParamIds::UpgradeDuration(), param); }

    // Once, after every module of the location is registered: the forced targets, the grade of the
    // current level and, for a countdown restored from the slot, the grading effects.
    void PostInit(std::vector<ModuleController*> forcedEffectsModules);
    // Starts the next grade: a countdown of the module's upgrade duration when above 0, else at once.
    void Upgrade();
    // Ends a running countdown at once; nothing without one.
    void FinishUpgrade();
    // A crash: a module with a price is destroyed (level -1, not owned), a free one goes back to level 1.
    void DownUpgrade();

    // Whether the merged effects of the grade fit the params they change; the params that do not fit are
    // listed in merged order.
    bool CanApplyNextGrade(std::vector<const ParamId*>& failParamIds);
    bool CanApplyGrade(int32_t gradeLevel, std::vector<const ParamId*>& failParamIds);
    // Whether the effect keeps every param it reaches within its range and capacity.
    bool CanApplyEffect(const ParamEffect& effect);
    // The since-grading effects of the level over the subtree, merged by param (products of multipliers,
    // sums of additions) in the order of each param's first appearance.
    Effects GetEffectsSinceGradingAccumulated(int32_t gradeLevel) const;

protected:
    void AddOwnedParam(std::shared_ptr<IParam> param);

private:
    void Persist(IParam& param, const ParamInfo& record);
    void ApplyEffect(const ParamEffect& effect);
    void WithdrawEffect(const ParamEffect& effect);
    void ApplyEffects(const Effects& effects);
    void WithdrawEffects(const Effects& effects);
    void OnLevelChanged(int32_t newLevel);
    void Apply(int32_t gradeLevel);
    void Cancel();
    void ApplyGradingEffects();
    void OnRemainChanged(float newRemain);
    void OnOwnedChanged(bool owned);
    void CollectSinceGrading(int32_t gradeLevel, Effects& walk) const;

    std::shared_ptr<const ModuleInfo> info;
    const ParamsContainerId* paramsContainerId;
    const ParamsInfo& paramsInfo;
    LocationSlot& locationSlot;
    ModuleDescriptor descriptor;
    std::string sourceId;
    int32_t submoduleIndex = 0;
    std::shared_ptr<IParam> levelParam;
    std::shared_ptr<ReactiveValue<int32_t>> level;
    std::shared_ptr<ReactiveValue<float>> upgradeDurationRemain;
    float lastRemain = 0;
    ModuleController* parent;
    ReactiveValue<bool> isOwned{false};
    std::vector<ModuleController*> submodules;
    std::map<const ParamId*, std::shared_ptr<IParam>> params;
    std::vector<IParam*> orderedParams;
    std::vector<ModuleController*> forcedEffectsModules;
    std::vector<engine::Subscription> subscriptions;
    Event<const ParamId*> onParamAdded;
};

}  // namespace bw
