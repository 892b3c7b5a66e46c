#pragma once

#include <memory>
#include <string_view>

#include "data/supplies/GarbageInfo.h"
#include "data/units/UnitInfo.h"
#include "data/units/UnitsInfo.h"
#include "engine/core/Subscription.h"
#include "foundation/Event.h"
#include "foundation/IReadWriteReactive.h"
#include "logic/schedule/ScheduleController.h"
#include "logic/supplies/INecessityEffects.h"
#include "logic/units/UnitsController.h"
#include "logic/units/UnitsLocation.h"

namespace bw {

// The garbage of one location: while shown and not held back by the tutorial, the present units of the
// generators group litter as location time passes, one piece each time the gathered time reaches the spawn
// period × the cleaners' factor (full generators' places × cleaner rate / (present generators × most
// cleaners)); each piece raises the saved count and moves the need generators to the effects of the count's
// grade, under the source "garbage". The scene cleans pieces and lowers the count itself. A location without
// settings, without present generators or cleaners, or whose factor or spawn period comes to 0 makes no
// garbage. Main thread only; the location, its clock, units and tables (and the needs, when given) must
// outlive it.
class GarbageController {
public:
    static constexpr std::string_view EffectsSource = "garbage";

    // `necessities` may be none: the location then has no needs for the garbage to change.
    GarbageController(const GarbageInfo& info, UnitsLocation location, ScheduleController& schedule,
                      UnitsController& units, const UnitsInfo& unitsInfo, INecessityEffects* necessities);
    GarbageController(const GarbageController&) = delete;
    GarbageController& operator=(const GarbageController&) = delete;

    IReadWriteReactive<int32_t>& GarbageCount() { return location.slot.GarbageCount; }
    // The base location time that cleaning one piece takes; zero for a location without settings.
    engine::TimeSpan CleanDuration() const;

    // Two switches, both needed for garbage to grow: the location is shown (written by the location's
    // scope on every activation change) and the tutorial does not hold it back (only its lessons write
    // it). Kept apart, so that a switch of location and back does not undo a lesson's hold, nor a lesson's
    // release start garbage in a location that is not shown. The same value changes nothing.
    bool IsShown() const { return shown; }
    void SetShown(bool value);
    bool IsEnabled() const { return enabled; }
    void SetIsEnabled(bool value);
    // Following the location clock: shown and not held back.
    bool IsGrowing() const { return clock.IsActive(); }

    // One clock step of `elapsed` location time.
    void Tick(engine::TimeSpan elapsed);

    Event<> OnGarbageSpawned;

private:
    const GarbageItemInfo* Settings() const;
    double GeneratorsCurrent() const { return generatorsCurrent ? generatorsCurrent->Value() : 1; }
    double GeneratorsMax() const { return generatorsMax ? generatorsMax->Value() : 1; }
    int32_t CollectorsMax() const { return collector ? collector->AmountMax() : 1; }
    void Spawn(const GarbageItemInfo& settings);
    void Follow();

    const GarbageInfo& info;
    UnitsLocation location;
    ScheduleController& schedule;
    INecessityEffects* necessities;
    IParam* generatorsCurrent = nullptr;
    IParam* generatorsMax = nullptr;
    // The cleaners' record, shared with the units table so that a rebalanced limit counts at once.
    std::shared_ptr<UnitInfo> collector;
    double sinceLastSpawn = 0;
    bool shown = false;
    bool enabled = true;
    engine::Subscription clock;
};

}  // namespace bw
