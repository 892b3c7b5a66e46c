#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "data/GameTable.h"
#include "data/locations/LocationId.h"
#include "data/messages/IncomeMessage.h"
#include "data/schedule/JobCommonInfo.h"
#include "data/schedule/JobInfo.h"
#include "engine/text/DateTime.h"

namespace bw {

// The daily schedule of every location: the jobs of each location's day, the speed of the location clocks,
// the time of day of a clock that never ran and the two messages of the clocks' income. Its authored grid
// ("table", in the layout of the remote table: a header row, then location, job, begin and end per row)
// is read when the asset is enabled; a fetched table replaces it. Bad rows are skipped and told in one log
// entry per load; the rest of the table loads.
class ScheduleInfo final : public GameTable {
public:
    using Jobs = std::vector<std::shared_ptr<JobInfo>>;

    // Bounds of what one table may hold.
    static constexpr size_t MaxRows = 20000;
    static constexpr size_t ColumnCount = 4;

    // Year 1, January 1, at the initial time of day.
    engine::DateTime InitialTime() const;
    // Game seconds per real second of every location clock.
    float TimeSpeed() const { return timeSpeed; }
    // The messages of an income of 0 or more and of a negative one; the clock sets their amount.
    IncomeMessage& PositiveIncomeMessage() { return positiveIncomeMessage; }
    IncomeMessage& NegativeIncomeMessage() { return negativeIncomeMessage; }

    // Every job of every location in table order.
    const Jobs& Schedules() const { return schedules; }
    // The jobs of a location in table order; false (and none) for a location without jobs.
    bool TryGet(const LocationId* location, const Jobs*& jobs) const;

    // Reads a grid in the table's layout. A table of as many jobs as held rewrites the held records in
    // place, so that whoever holds them sees the new times.
    void Read(const Table& grid);

    void Fields(engine::FieldVisitor& v) override;

protected:
    void ReadAuthored() override;
    void OnData(const Table& grid) override { Read(grid); }
    using RemoteData::OnData;

private:
    void Recache();

    int32_t initialDayTime = 0;
    float timeSpeed = 60;
    IncomeMessage positiveIncomeMessage;
    IncomeMessage negativeIncomeMessage;
    std::vector<JobCommonInfo> jobs;
    Table table;
    Jobs schedules;
    std::map<const LocationId*, Jobs> locatedSchedules;
};

}  // namespace bw
