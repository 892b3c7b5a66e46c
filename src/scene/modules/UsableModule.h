#pragma once

#include <memory>
#include <vector>

#include "data/params/IParam.h"
#include "data/params/ParamId.h"
#include "engine/text/TimeSpan.h"
#include "scene/interaction/Action.h"
#include "scene/modules/InteractableModule.h"
#include "scene/modules/UsageInfo.h"

namespace bw {

class ScheduleController;
class Usage;

// A module that units use for a while: a bed, a therapy chair, a shower. Its activities are usage slots
// and its actions usages, which advance on the location clock's ticks (game time: they follow the game
// speed and stand while the clock stands) by the rule of the module's interaction mode, until the
// usage-duration param's game seconds are reached. Starting a usage needs the module to be owned. The
// module registers itself in the waiting lines its slots name.
class UsableModule : public InteractableModule<UsageInfo, Usage> {
public:
    // The length of a use when the module lacks its usage-duration param.
    static constexpr double DefaultUsageSeconds = 60;

    const ParamId* usageDurationParam = nullptr;
    InteractionMode mode = InteractionMode::Collective;

    UsableModule();
    ~UsableModule() override;

    InteractionMode Mode() const override { return mode; }
    // The module's usage-duration param, looked up once found; none while the module lacks it.
    IParam* UsageDurationParam();
    // The length of one use in game time.
    engine::TimeSpan UsageDuration();
    ScheduleController* Schedule() const { return schedule; }
    // Every running usage starts its duration again.
    void ResetActionsUsageDuration();

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    bool AllowStartAction() const override;
    std::unique_ptr<Usage> CreateAction(UsageInfo& info, IActorView& actor) override;
    engine::Task<> ProgressAsync(engine::CancellationToken token) override;

    void Awake() override;
    void Start() override;

private:
    void ApplyInProgress(bool progressing);

    ScheduleController* schedule = nullptr;
    IParam* usageDuration = nullptr;
    engine::Subscription progressing;
};

// One actor using one slot: its game time so far, its share done (complete at 1) and whether it is
// advancing now. Whenever its actor stops being active it starts again from nothing.
class Usage final : public Action<UsageInfo, UsableModule>, public IActionWithProgress {
public:
    Usage(UsageInfo& info, UsableModule& module, IActorView& actor);

    ReactiveValue<engine::TimeSpan>& Duration() { return duration; }
    const ReactiveValue<engine::TimeSpan>& Duration() const { return duration; }
    ReactiveValue<float>& ProgressValue() { return progress; }
    ReactiveValue<bool>& InProgressValue() { return inProgress; }

    IReadOnlyReactive<bool>& InProgress() override { return inProgress; }
    const IReadOnlyReactive<bool>& InProgress() const override { return inProgress; }
    IReadOnlyReactive<float>& Progress() override { return progress; }
    const IReadOnlyReactive<float>& Progress() const override { return progress; }

    // The actors of every usage on the module, this one's own included, in running order.
    std::vector<IActorView*> Companions() const;

private:
    ReactiveValue<engine::TimeSpan> duration;
    ReactiveValue<float> progress{0.0f};
    ReactiveValue<bool> inProgress{false};
    engine::Subscription activeChanged;
};

}  // namespace bw
