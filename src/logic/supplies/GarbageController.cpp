/*
 * Turns location time into pieces of garbage. The two switches meet in Follow, which holds the
 * clock subscription only while both allow growth; each clock step then runs Tick, which gathers
 * time and calls Spawn when a period is full. Spawn raises the saved count and swaps the need
 * effects of the old count for those of the new one.
 */
#include "logic/supplies/GarbageController.h"

#include <cmath>

namespace bw {
namespace {

// Fewer present generators than this are none.
constexpr double NoGenerators = 1.0 / 4096.0;

}  // namespace

GarbageController::GarbageController(const GarbageInfo& info, UnitsLocation location,
                                     ScheduleController& schedule, UnitsController& units,
                                     const UnitsInfo& unitsInfo, INecessityEffects* necessities)
    : info(info), location(location), schedule(schedule), necessities(necessities) {
    // Where one of these params or the collector's record is none, its getter answers 1, so the
    // factor can still be computed.
    units.TryGetCountPersistent(info.GarbageGeneratorsGroup(), generatorsCurrent);
    units.TryGetCapacityMax(info.GarbageGeneratorsGroup(), generatorsMax);
    if (!unitsInfo.TryGet(location.id, info.GarbageCollector(), collector)) collector = nullptr;
}

const GarbageItemInfo* GarbageController::Settings() const {
    // Looked up at every use: a fetched table replaces the entries.
    const GarbageItemInfo* settings = nullptr;
    info.TryGet(location.id, settings);
    return settings;
}

engine::TimeSpan GarbageController::CleanDuration() const {
    const GarbageItemInfo* settings = Settings();
    return settings ? settings->UseDuration() : engine::TimeSpan();
}

void GarbageController::SetShown(bool value) {
    shown = value;
    Follow();
}

void GarbageController::SetIsEnabled(bool value) {
    enabled = value;
    Follow();
}

void GarbageController::Follow() {
    const bool grow = shown && enabled;
    // Compares with the live subscription, so setting the same value again does not subscribe
    // twice.
    if (grow == IsGrowing()) return;
    if (!grow) {
        // The gathered time is kept, so growth resumes where it paused.
        clock.Reset();
        return;
    }
    clock = schedule.OnTimeChanged.Subscribe([this](engine::TimeSpan elapsed) { Tick(elapsed); });
}

void GarbageController::Tick(engine::TimeSpan elapsed) {
    const GarbageItemInfo* settings = Settings();
    const double present = GeneratorsCurrent();
    const int32_t cleaners = CollectorsMax();
    // The last two tests also keep the division below away from zero.
    if (!settings || !location.activity.IsActive() || present < NoGenerators || cleaners == 0) return;
    // With 40 places, a rate of 2, 20 present and 2 cleaners the factor is 80 / 40 = 2, so a
    // 30-minute period becomes 3600 seconds. With 10 present it doubles to 7200.
    const double factor =
        GeneratorsMax() * static_cast<double>(settings->CleanerRate()) / (present * cleaners);
    const double period = static_cast<double>(settings->SpawnPeriodMinutes()) * 60 * factor;
    // No places, no cleaner rate or no spawn period: the location stays clean instead of littering at every
    // step, and gathers no time that would pour out pieces once the factor is back.
    if (!(period > 0) || !std::isfinite(period)) return;
    sinceLastSpawn += elapsed.TotalSeconds();
    if (sinceLastSpawn < period) return;
    // The excess is carried over: 3700 gathered seconds of a 3600-second period leave 100. A step
    // makes at most one piece, and what remains of a longer one counts at the next.
    sinceLastSpawn -= period;
    Spawn(*settings);
}

void GarbageController::Spawn(const GarbageItemInfo& settings) {
    IReadWriteReactive<int32_t>& count = GarbageCount();
    if (necessities) {
        // The old effects go before the count changes, because they are looked up by it. Removing
        // them after the new ones were added would drop the new ones, as both share one source
        // name.
        for (const ParamEffect& effect : settings.GetEffects(count.Value())) {
            necessities->RemoveEffect(std::string(EffectsSource), effect);
        }
    }
    count.SetValue(count.Value() + 1);
    if (necessities) {
        for (const ParamEffect& effect : settings.GetEffects(count.Value())) {
            necessities->AddEffect(std::string(EffectsSource), effect);
        }
    }
    // Raised last, so listeners find the new count and its effects in place.
    OnGarbageSpawned.Raise();
}

}  // namespace bw
