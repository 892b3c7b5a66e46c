#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "data/GameTable.h"
#include "data/locations/LocationId.h"
#include "data/params/ParamId.h"
#include "data/profiles/IntentId.h"
#include "data/schedule/JobId.h"
#include "data/supplies/NecessityInfo.h"
#include "data/supplies/NecessityLimitsInfo.h"
#include "data/units/UnitsGroup.h"
#include "engine/text/TimeSpan.h"
#include "foundation/FloatRange.h"

namespace bw {

// The needs of the units: the value range of every need and where in it the general critical value lies,
// the groups whose needs are aggregated and the group that defends in a riot, the intents wished for a
// unit whose need turns critical or fatal, the job at which the dead are carried out, the period to which
// each record's generation refers, the staff-dependent bounds, and the records, one per location and need
// param, from the needs table (its authored grid "table" is read when the asset is enabled; a fetched
// table replaces it). The records of one location stand together in the table.
class NecessitiesInfo final : public GameTable {
public:
    using Records = std::vector<std::shared_ptr<NecessityInfo>>;

    // Bounds of what one table may hold.
    static constexpr size_t MaxRows = 20000;
    static constexpr size_t ColumnCount = 5;

    std::span<const UnitsGroup* const> ProcessingGroups() const { return processingGroups; }
    const UnitsGroup* GuardGroup() const { return guardGroup; }
    const FloatRange& Range() const { return range; }
    float CriticalRate() const { return criticalRate; }
    // The range interpolated at the critical rate, not clamped.
    float CriticalValue() const { return range.min + (range.max - range.min) * criticalRate; }
    const IntentId* CriticalIntentId() const { return criticalIntent; }
    const IntentId* FatalIntentId() const { return fatalIntent; }
    const JobId* FatalRemovalJobId() const { return fatalRemovalJob; }
    engine::TimeSpan GenerationPeriodSeconds() const {
        return engine::TimeSpan::FromSeconds(generationPeriod);
    }
    const Records& Necessities() const { return necessities; }

    bool IsNecessity(const LocationId* location, const ParamId* param) const;
    // The first record of the location and param.
    bool TryGet(const LocationId* location, const ParamId* param,
                std::shared_ptr<NecessityInfo>& record) const;
    // The run of records that begins at the location's first record; a later, separate run is not part
    // of it.
    std::span<const std::shared_ptr<NecessityInfo>> GetNecessities(const LocationId* location) const;
    bool TryGetLimits(const ParamId* param, const NecessityLimitsInfo*& limits) const;
    // The bounds of the param's first limits record, ordered; nothing without one. Holds for every
    // location until the asset is loaded again.
    void SetParamLimits(const ParamId* param, float min, float max);

    // Reads a grid in the table's layout: location, need param, generation, critical, fatal.
    void Read(const Table& grid);

    void Fields(engine::FieldVisitor& v) override;

    // Editor values, for records made in code.
    void SetProcessingGroups(std::vector<const UnitsGroup*> groups) { processingGroups = std::move(groups); }
    void SetGuardGroup(const UnitsGroup* group) { guardGroup = group; }
    void SetRange(FloatRange value) { range = value; }
    void SetCriticalRate(float value) { criticalRate = value; }
    void SetIntents(const IntentId* critical, const IntentId* fatal) {
        criticalIntent = critical;
        fatalIntent = fatal;
    }
    void SetGenerationPeriod(int32_t seconds) { generationPeriod = seconds; }
    void SetLimits(std::vector<NecessityLimitsInfo> limits) { necessityLimitsInfos = std::move(limits); }

protected:
    void ReadAuthored() override;
    void OnData(const Table& grid) override { Read(grid); }
    using RemoteData::OnData;

private:
    std::vector<const UnitsGroup*> processingGroups;
    const UnitsGroup* guardGroup = nullptr;
    FloatRange range;
    float criticalRate = 0;
    const IntentId* criticalIntent = nullptr;
    const IntentId* fatalIntent = nullptr;
    const JobId* fatalRemovalJob = nullptr;
    int32_t generationPeriod = 3600;
    Records necessities;
    std::vector<NecessityLimitsInfo> necessityLimitsInfos;
    Table table;
};

}  // namespace bw
