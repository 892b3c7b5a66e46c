/*
 * Lets traits act periodically on location time. TraitClock sums the elapsed time of the ticks and
 * calls its action; one trait uses it to redraw the other traits of its profile, another to wish
 * for an intent on behalf of its unit.
 */
#include "logic/units/TraitControllers.h"

#include <vector>

#include "engine/core/Random.h"
#include "logic/units/ProfileController.h"

namespace bw {

// The wait starts at a random point of the period, so traits created together do not act in step.
TraitClock::TraitClock(Event<engine::TimeSpan>& clock, engine::TimeSpan period, std::function<void()> act)
    : period(period),
      waitingTime(engine::TimeSpan::FromSeconds(
          engine::Random::Range(0.0f, static_cast<float>(period.TotalSeconds())))),
      act(std::move(act)),
      ticks(clock.Subscribe([this](engine::TimeSpan elapsed) { Tick(elapsed); })) {}

void TraitClock::Tick(engine::TimeSpan elapsed) {
    waitingTime = waitingTime + elapsed;
    if (waitingTime < period) return;
    // The excess carries over: with a period of 60 s, 55 s waited and a tick of 10 s, it acts and
    // keeps 5 s. A tick acts at most once.
    waitingTime = waitingTime - period;
    act();
}

ChangeTraitController::ChangeTraitController(const ChangeTraitInfo& info, ProfileController& profile,
                                             Event<engine::TimeSpan>& clock)
    : info(info), profile(profile), timer(clock, info.ChangePeriod(), [this] { Change(); }) {}

void ChangeTraitController::Change() {
    const TraitId* own = info.Id();
    // The trait itself stays: removing it would destroy the clock whose callback is running.
    profile.RemoveTraits(
        [own](const ITraitController& trait) { return !trait.Info() || trait.Info()->Id() != own; });
    std::vector<const TraitId*> drawn;
    for (const TraitId* id : profile.Info().EnumerateTraitIds(true)) {
        if (id != own) drawn.push_back(id);
    }
    profile.AddTraits(drawn);
    OnChanged.Raise();
}

PeriodicIntentTraitController::PeriodicIntentTraitController(const PeriodicIntentTraitInfo& info,
                                                             Event<engine::TimeSpan>& clock,
                                                             IIntentWisher& intents, const IProfileUnit& unit)
    : info(info),
      timer(clock, info.ChangePeriod(), [&intents, &unit, &info] { intents.Wish(unit, info.IntentId()); }) {}

}  // namespace bw
