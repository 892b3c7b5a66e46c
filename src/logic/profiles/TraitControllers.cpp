/*
 * Gives trait records their behaviour on location time. The controllers made from a scope resolve
 * their record and partners from it once, at construction. The two periodic kinds then hand a
 * callback to a TraitClock, whose tick subscription drives everything after that: one callback
 * redraws the profile's traits, the other passes the unit's wish to the intents.
 */
#include "logic/profiles/TraitControllers.h"

#include <vector>

#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "framework/managers/CoupleFactory.h"
#include "logic/profiles/ProfileController.h"
#include "logic/profiles/ProfilesController.h"

namespace bw {

void TraitCouples::Register() {
    using Couples = CoupleFactory<ITraitInfo, ITraitController>;
    Couples::Register<TraitInfo, TraitController>();
    Couples::Register<ChangeTraitInfo, ChangeTraitController>();
    Couples::Register<PeriodicIntentTraitInfo, PeriodicIntentTraitController>();
}

TraitController::TraitController(engine::Container& scope) : info(&scope.Resolve<TraitInfo>()) {}

// The subscription is the last member, so its handler finds the others built and is dropped before
// they are destroyed.
TraitClock::TraitClock(Event<engine::TimeSpan>& clock, engine::TimeSpan period, std::function<void()> act)
    : period(period),
      waitingTime(engine::TimeSpan::FromSeconds(
          engine::Random::Range(0.0f, static_cast<float>(period.TotalSeconds())))),
      act(std::move(act)),
      ticks(clock.Subscribe([this](engine::TimeSpan elapsed) { Tick(elapsed); })) {}

// The excess is carried over: with a period of 10 s, 9 s waited and a tick of 25 s, 24 s remain
// after one act, so the next tick acts again.
void TraitClock::Tick(engine::TimeSpan elapsed) {
    waitingTime = waitingTime + elapsed;
    if (waitingTime < period) return;
    waitingTime = waitingTime - period;
    act();
}

ChangeTraitController::ChangeTraitController(engine::Container& scope)
    : info(scope.Resolve<ChangeTraitInfo>()),
      profile(scope.Resolve<ProfileController>()),
      timer(scope.Resolve<ProfilesController>().LocationClock(), info.ChangePeriod(), [this] { Change(); }) {}

void ChangeTraitController::Change() {
    const TraitId* own = info.Id();
    // The own trait is spared because a removed trait loses its clock; skipping its id in the draw
    // below keeps it from being added twice.
    profile.RemoveTraits(
        [own](const ITraitController& trait) { return !trait.Info() || trait.Info()->Id() != own; });
    std::vector<const TraitId*> drawn;
    for (const TraitId* id : profile.Info().EnumerateTraitIds(true)) {
        if (id != own) drawn.push_back(id);
    }
    profile.AddTraits(drawn);
    OnChanged.Raise();
}

PeriodicIntentTraitController::PeriodicIntentTraitController(engine::Container& scope)
    : info(scope.Resolve<PeriodicIntentTraitInfo>()),
      timer(scope.Resolve<ProfilesController>().LocationClock(), info.ChangePeriod(),
            [this, &intents = scope.Resolve<ProfilesController>().Intents(),
             &unit = scope.Resolve<IProfileUnit>()] { intents.Wish(unit, info.IntentId()); }) {}

}  // namespace bw
