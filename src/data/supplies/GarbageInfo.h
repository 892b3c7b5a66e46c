#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "data/GameTable.h"
#include "data/locations/LocationId.h"
#include "data/params/ParamEffect.h"
#include "data/params/ParamId.h"
#include "data/units/UnitId.h"
#include "data/units/UnitsGroup.h"
#include "engine/text/TimeSpan.h"

namespace bw {

// One location's garbage: the base period between two pieces and the time to clean one (minutes of
// location time), the cleaners' factor of the period, and the ladder of grades by which the amount lying
// about changes the needs of the units.
class GarbageItemInfo {
public:
    // One step of the ladder: the highest count it covers and its effects on the need generators.
    struct Garde {
        int32_t capacity = 0;
        std::vector<ParamEffect> effects;

        int32_t Capacity() const { return capacity; }
        const std::vector<ParamEffect>& Effects() const { return effects; }

        void Fields(engine::FieldVisitor& v) {
            v("capacity", capacity);
            v("effects", effects);
        }
    };

    GarbageItemInfo() = default;
    GarbageItemInfo(const bw::LocationId* location, float spawnPeriod, float useDuration, float cleanerRate,
                    std::vector<Garde> grades)
        : location(location),
          spawnPeriod(spawnPeriod),
          useDuration(useDuration),
          cleanerRate(cleanerRate),
          grades(std::move(grades)) {}

    const bw::LocationId* LocationId() const { return location; }
    // The periods as durations, held within about ten thousand years either way.
    engine::TimeSpan SpawnPeriod() const { return Minutes(spawnPeriod); }
    engine::TimeSpan UseDuration() const { return Minutes(useDuration); }
    float SpawnPeriodMinutes() const { return spawnPeriod; }
    float CleanerRate() const { return cleanerRate; }
    const std::vector<Garde>& Grades() const { return grades; }

    // The effects of the first grade whose capacity is at least the count, else of the last grade; none
    // without grades.
    std::span<const ParamEffect> GetEffects(int32_t garbageCount) const;

    void Fields(engine::FieldVisitor& v) {
        v("location", location);
        v("spawnPeriod", spawnPeriod);
        v("useDuration", useDuration);
        v("cleanerRate", cleanerRate);
        v("grades", grades);
    }

private:
    static engine::TimeSpan Minutes(float minutes);

    const bw::LocationId* location = nullptr;
    float spawnPeriod = 1;
    float useDuration = 1;
    float cleanerRate = 1;
    std::vector<Garde> grades;
};

// The garbage of every location: the group whose present units litter, the kind of unit that cleans, the
// cleaner's param that lengthens a cleaning, and one entry per location row of the remote table. The
// table's row 0 titles the effect columns with param names; a row naming a location in cell 0 starts its
// entry (spawn period, clean time and cleaner rate in cells 1 to 3) and its first grade (capacity in cell
// 4, effects in every column a param titles); each following row with a blank cell 0, or the location's
// name in any letter case, adds a grade.
class GarbageInfo final : public GameTable {
public:
    const UnitsGroup* GarbageGeneratorsGroup() const { return garbageGeneratorsGroup; }
    const UnitId* GarbageCollector() const { return garbageCollector; }
    const ParamId* CleanDurationParam() const { return cleanDurationParam; }
    const std::vector<GarbageItemInfo>& Items() const { return items; }

    // The first entry of the location; false (and none) without one.
    bool TryGet(const LocationId* location, const GarbageItemInfo*& info) const;

    // Replaces the entries with those of the table.
    void Read(const Table& grid);

    void Fields(engine::FieldVisitor& v) override;

protected:
    void OnData(const Table& grid) override { Read(grid); }
    using RemoteData::OnData;

private:
    const UnitsGroup* garbageGeneratorsGroup = nullptr;
    const UnitId* garbageCollector = nullptr;
    const ParamId* cleanDurationParam = nullptr;
    std::vector<GarbageItemInfo> items;
};

}  // namespace bw
