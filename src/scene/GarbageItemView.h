#pragma once

#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/objects/Handle.h"
#include "engine/text/TimeSpan.h"
#include "engine/world/Renderer.h"
#include "foundation/Event.h"
#include "foundation/ReactiveValue.h"
#include "scene/interaction/Action.h"
#include "scene/interaction/ActionInfo.h"
#include "scene/interaction/Interactable.h"

namespace bw {

class CleanAction;
class GarbageController;
class GarbageInfo;
class ScheduleController;

// The activity of cleaning a piece of garbage, with the location's garbage settings and clock.
class CleanActionInfo final : public ActionInfo {
public:
    const GarbageInfo* Info() const { return info; }
    GarbageController* Garbage() const { return garbage; }
    ScheduleController* Schedule() const { return schedule; }

    // The configured cleaning time in real seconds at the game speed of now; the base record's answer
    // without a location.
    float Duration() const override;

    void Inject(engine::Container& container) override;

private:
    const GarbageInfo* info = nullptr;
    GarbageController* garbage = nullptr;
    ScheduleController* schedule = nullptr;
};

// One piece of garbage lying in the scene: an interactable of itself that any unit may start cleaning.
// Once a cleaning is complete it is cleaned, and says so once.
class GarbageItemView final : public Interactable<engine::Component, CleanActionInfo, CleanAction> {
public:
    std::vector<engine::Handle<engine::Renderer>> renderers;

    GarbageItemView();
    ~GarbageItemView() override;

    engine::Component* Entity() const override { return const_cast<GarbageItemView*>(this); }
    const std::vector<engine::Handle<engine::Renderer>>& Renderers() const { return renderers; }
    ScheduleController* Schedule() const { return schedule; }

    bool IsCleaned() const { return isCleaned; }
    // Marks the item cleaned and tells the listeners; a failing listener is logged and the others run.
    void SetCleaned();
    Event<> OnCleaned;

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    bool AllowStartAction() const override { return true; }
    std::unique_ptr<CleanAction> CreateAction(CleanActionInfo& activity, IActorView& actor) override;

private:
    ScheduleController* schedule = nullptr;
    bool isCleaned = false;
};

// One unit cleaning one item. While its actor is active on it, every tick of the location clock adds the
// game time that passed over the cleaning's length to its progress; the progress is kept across pauses of
// the same action and follows the game speed. At 1 the item is cleaned.
class CleanAction final : public Action<CleanActionInfo, GarbageItemView>, public IActionWithProgress {
public:
    // A cleaning never takes less than this much game time.
    static constexpr double MinSeconds = 1;

    CleanAction(CleanActionInfo& info, GarbageItemView& item, IActorView& actor,
                ScheduleController* schedule);
    ~CleanAction() override;

    // The item's configured cleaning time plus the actor's own cleaning-time param, in game seconds.
    double DurationSeconds() const;

    IReadOnlyReactive<bool>& InProgress() override { return IsActive(); }
    const IReadOnlyReactive<bool>& InProgress() const override { return IsActive(); }
    IReadOnlyReactive<float>& Progress() override { return progress; }
    const IReadOnlyReactive<float>& Progress() const override { return progress; }

    void Dispose() override;

private:
    void Follow(bool active);
    void Advance(engine::TimeSpan elapsed);

    ScheduleController* schedule;
    ReactiveValue<float> progress{0.0f};
    double duration = MinSeconds;
    engine::Subscription activeChanged;
    engine::Subscription ticking;
};

}  // namespace bw
