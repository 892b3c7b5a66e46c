#pragma once

#include <functional>
#include <memory>

#include "data/profiles/TraitInfo.h"
#include "engine/core/Subscription.h"
#include "engine/text/TimeSpan.h"
#include "foundation/Event.h"
#include "logic/profiles/IProfileUnit.h"

namespace bw::engine {
class Container;
}

namespace bw {

class ProfileController;

// One trait of one unit's profile.
class ITraitController {
public:
    virtual ~ITraitController() = default;
    // The trait record; none for an id without one.
    virtual const ITraitInfo* Info() const = 0;
};

// Pairs every trait record kind with its controller kind in the trait couple table; run once at start,
// before any location scope is built.
class TraitCouples {
public:
    static void Register();
};

// Trait controllers are made by the scope of one trait of one unit's profile, which holds the record (as
// ITraitInfo and as its own kind), the unit (IProfileUnit), its ProfileController and the location's
// ProfilesController; that scope owns the controller.

// A trait that only marks its unit.
class TraitController final : public ITraitController {
public:
    // A trait id without a record.
    TraitController() = default;
    explicit TraitController(engine::Container& scope);
    const ITraitInfo* Info() const override { return info; }

private:
    const ITraitInfo* info = nullptr;
};

// The clock of a trait that acts once per period of location time: it starts at a uniform draw within the
// period, so that many units do not act together, and acts at most once per tick however long the tick.
// It runs for as long as its trait lives: a trait removed from its profile, or whose unit left, stops.
class TraitClock {
public:
    TraitClock(Event<engine::TimeSpan>& clock, engine::TimeSpan period, std::function<void()> act);

    engine::TimeSpan WaitingTime() const { return waitingTime; }
    void SetWaitingTime(engine::TimeSpan value) { waitingTime = value; }

private:
    void Tick(engine::TimeSpan elapsed);

    engine::TimeSpan period;
    engine::TimeSpan waitingTime;
    std::function<void()> act;
    engine::Subscription ticks;
};

// A trait that draws its profile's other traits anew once per period.
class ChangeTraitController final : public ITraitController {
public:
    explicit ChangeTraitController(engine::Container& scope);

    const ITraitInfo* Info() const override { return &info; }
    TraitClock& Clock() { return timer; }
    Event<> OnChanged;

private:
    void Change();

    const ChangeTraitInfo& info;
    ProfileController& profile;
    TraitClock timer;
};

// A trait that makes its unit wish an intent once per period.
class PeriodicIntentTraitController final : public ITraitController {
public:
    explicit PeriodicIntentTraitController(engine::Container& scope);

    const ITraitInfo* Info() const override { return &info; }
    TraitClock& Clock() { return timer; }

private:
    const PeriodicIntentTraitInfo& info;
    TraitClock timer;
};

}  // namespace bw
