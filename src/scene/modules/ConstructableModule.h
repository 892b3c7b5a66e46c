#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/params/IParamIdsContainer.h"
#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "foundation/Event.h"
#include "foundation/ReactiveValue.h"
#include "logic/modules/ModuleConstruction.h"
#include "scene/interaction/Action.h"
#include "scene/interaction/ActionInfo.h"
#include "scene/modules/InteractableModule.h"

namespace bw {

class Construction;
class ConstructionsController;
class LocationConstructions;
class ModulesInfo;

// A construction slot: where one builder stands while it works.
class ConstructionInfo final : public ActionInfo {
public:
    void Fields(engine::FieldVisitor& v) { ActionInfo::Fields(v); }
};

// Marks the root of a construction view template: the scaffolding shown while a build is pending.
class ModuleConstructionView final : public engine::Component {};

// The part of a module that builders build: while the module's upgrade countdown runs it accepts builders
// on its slots, shows its construction view and has told the units' graphs that it is vacant; while at
// least one builder holds a slot (walking to it or at work) the countdown runs down once per frame by the
// frame time (which follows the engine's time scale, not the location clock) divided by the builders'
// rate, and takes the location's bonus seconds after an absence. When the countdown ends the builders'
// constructions turn inactive and the graphs are told the construction finished. While it lives it counts
// its module down in place of the location's stand-in.
class ConstructableModule final : public InteractableModule<ConstructionInfo, Construction>,
                                  public IParamIdsContainer {
public:
    // The path under content/ of the construction view's template; none builds without a view.
    std::string constructionViewTemplate;

    ConstructableModule();
    ~ConstructableModule() override;

    // The share of the build done, 0 to 1; it keeps its last value between builds.
    const IReadOnlyReactive<float>& Progress() const { return progress; }
    IReadOnlyReactive<float>& Progress() { return progress; }
    // The builders holding a slot, at work or on their way.
    int32_t ConstructorsCount() const { return static_cast<int32_t>(RunningActions().size()); }
    // 1 for fewer than two builders, else smaller the more of them work together.
    float DurationRate() const;
    // While a build is pending: the module's remaining upgrade time is above 0.
    bool AllowStartAction() const override;
    InteractionMode Mode() const override { return InteractionMode::Solo; }
    ModuleConstructionView* ConstructionView() const { return constructionView.Value(); }
    // The module's remaining upgrade time; 0 before the module is known.
    float UpgradeDurationRemain() const;

    // Every constructable module has the upgrade duration param.
    std::vector<const ParamId*> ParamIds() const override;

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

    Event<bool> OnAllowStartActionChanged;

protected:
    bool IsProgressing() const override { return !RunningActions().empty(); }
    std::unique_ptr<Construction> CreateAction(ConstructionInfo& info, IActorView& actor) override;
    engine::Task<> ProgressAsync(engine::CancellationToken token) override;

    void Start() override;
    void OnDestroy() override;

private:
    ModuleController* Controller() const;
    void OnVacancy(bool vacant);
    void ShowView();
    void HideView();

    ConstructionsController* constructions = nullptr;
    const ModulesInfo* modulesInfo = nullptr;
    LocationConstructions* standIn = nullptr;
    ReactiveValue<ModuleConstructionView*> constructionView{nullptr};
    ReactiveValue<float> progress{[](const float& value) { return std::clamp(value, 0.0f, 1.0f); }};
    bool oldAllowStartAction = false;
    std::optional<ModuleConstruction> countdown;
    engine::Subscription vacancy;
    engine::Subscription remainChanged;
    engine::Subscription builderStarted;
    engine::Subscription builderStopped;
    engine::Subscription standInYielded;
};

// One builder at work on a constructable module: in progress while it is active; its progress is the
// module's, shared by every builder of the module.
class Construction final : public Action<ConstructionInfo, ConstructableModule>, public IActionWithProgress {
public:
    using Action::Action;

    IReadOnlyReactive<bool>& InProgress() override { return IsActive(); }
    const IReadOnlyReactive<bool>& InProgress() const override { return IsActive(); }
    IReadOnlyReactive<float>& Progress() override;
    const IReadOnlyReactive<float>& Progress() const override;
};

}  // namespace bw
