#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/log/Log.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "foundation/ReactiveValue.h"
#include "framework/extensions/UniqueCancellationTokenSource.h"
#include "scene/interaction/Interactable.h"
#include "scene/modules/IModuleView.h"
#include "scene/modules/InteractionMode.h"

namespace bw {

// A module as an interactable: its entity is the module's view on the same object (found when the
// component is created), and its interaction
// mode turns the actions on its activities into progress. While the mode's rule holds the module runs its
// progress routine; when the rule stops holding the routine is cancelled. Every start, stop and change of
// an action's IsActive looks at the rule again; a stop is seen after the action left the running ones and
// before its IsActive turns false.
template <class TActionInfo, class TAction>
class InteractableModule : public Interactable<engine::Component, TActionInfo, TAction> {
    using Base = Interactable<engine::Component, TActionInfo, TAction>;

public:
    engine::Component* Entity() const override { return dynamic_cast<engine::Component*>(view); }
    // The module's view; none on an object without one.
    IModuleView* View() const { return view; }
    virtual InteractionMode Mode() const = 0;
    // Whether the progress routine runs.
    const IReadOnlyReactive<bool>& InProgress() const { return inProgress; }
    IReadOnlyReactive<bool>& InProgress() { return inProgress; }

    // Somebody on the module waits for a companion, by the mode's rule. For the units' behaviour graphs.
    bool IsWaitingCompanion() const {
        const auto waiting = InteractionModeRules::IsWaitingCompanion(Mode(), Slots());
        if (waiting) return *waiting;
        engine::Log::Error(
            "InteractionMode::" + std::to_string(static_cast<int32_t>(Mode())) + " is not implemented",
            this->LogContext());
        return false;
    }

    // The actors of the running actions whose activity would not admit `actor`: the other side of the
    // module. For the units' behaviour graphs.
    std::vector<IActorView*> GetCompanionsFor(IActorView& actor) const {
        std::vector<IActorView*> companions;
        for (TAction* action : this->RunningActions()) {
            if (!action->Info().MatchActor(actor)) companions.push_back(&action->ActorView());
        }
        return companions;
    }

protected:
    virtual bool IsProgressing() const {
        return InteractionModeRules::IsProgressing(Mode(), Slots()).value_or(false);
    }
    // The kind's progress routine: it runs until the token is cancelled.
    virtual engine::Task<> ProgressAsync(engine::CancellationToken token) = 0;

    // In OddServesEven a served activity (odd position) is offered only while its server's is taken.
    bool Offers(const TActionInfo& activity, IActorView& actor) const override {
        if (!Base::Offers(activity, actor)) return false;
        if (Mode() != InteractionMode::OddServesEven) return true;
        int index = -1;
        if (!this->TryGet(activity, index)) return false;
        return index % 2 == 0 || this->IsTaken(this->activities[static_cast<size_t>(index) - 1]);
    }

    void Awake() override { view = this->template GetComponent<IModuleView>(); }

    void Start() override {
        Base::Start();
        starts = this->SubscribeActionStarted([this](TAction& action) {
            watched.emplace_back(
                &action, action.IsActive().OnChanged().Subscribe([this](const bool&) { UpdateState(); }));
            UpdateState();
        });
        stops = this->SubscribeActionStopped([this](TAction& action) {
            std::erase_if(watched, [&action](const auto& entry) { return entry.first == &action; });
            UpdateState();
        });
    }

    // The activities' states in array order.
    // One pass over the running actions: each names its activity, an element of `activities`.
    std::vector<InteractionModeRules::Slot> Slots() const {
        std::vector<InteractionModeRules::Slot> slots(this->activities.size());
        const TActionInfo* first = this->activities.data();
        const TActionInfo* end = first + this->activities.size();
        for (TAction* action : this->RunningActions()) {
            const TActionInfo* info = &action->Info();
            if (std::less<>{}(info, first) || !std::less<>{}(info, end)) continue;
            slots[static_cast<size_t>(info - first)] = {true, action->IsActive().Value()};
        }
        return slots;
    }

private:
    void UpdateState() {
        const bool progressing = IsProgressing();
        if (progressing == inProgress.Value()) return;
        if (inProgress.Value()) {
            cancellation.Cancel();
            inProgress.SetValue(false);
            return;
        }
        ProgressAsync(cancellation.GetTokenAndCancelPrevious()).Forget();
        inProgress.SetValue(true);
    }

    IModuleView* view = nullptr;
    UniqueCancellationTokenSource cancellation{*this};
    ReactiveValue<bool> inProgress{false};
    engine::Subscription starts;
    engine::Subscription stops;
    std::vector<std::pair<TAction*, engine::Subscription>> watched;
};

}  // namespace bw
