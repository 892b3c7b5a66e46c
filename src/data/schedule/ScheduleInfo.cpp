/*
 * Turns a schedule grid into JobInfo records and groups them by location. Read serves the authored
 * grid and a fetched one alike: it gathers the good rows in a local list and touches the held
 * records only after the last row. Recache then links each job to its common record and rebuilds
 * the location lists. Those lists and schedules share the same JobInfo objects, so a change made
 * through one is seen through the other.
 */
#include "data/schedule/ScheduleInfo.h"

#include <algorithm>
#include <optional>
#include <string>

#include "data/locations/LocationIds.h"
#include "data/schedule/JobIds.h"
#include "engine/text/TimeSpan.h"
#include "framework/logging/BatchLog.h"

namespace bw {
void ScheduleInfo::Fields(engine::FieldVisitor& v) {
    RemoteData::Fields(v);
    v("initialDayTime", initialDayTime);
    v("timeSpeed", timeSpeed);
    v("positiveIncomeMessage", positiveIncomeMessage);
    v("negativeIncomeMessage", negativeIncomeMessage);
    v("jobs", jobs);
    v("table", table);
}

void ScheduleInfo::ReadAuthored() {
    // An empty grid is not passed on, because Read would take it as a table without jobs and drop
    // the held ones.
    if (!table.empty()) Read(table);
}

engine::DateTime ScheduleInfo::InitialTime() const {
    // Splits the seconds of the day: 30600 gives hour 8, minute 510 % 60 = 30 and second 0.
    return engine::DateTime(1, 1, 1, initialDayTime / 3600 % 24, initialDayTime / 60 % 60,
                            initialDayTime % 60);
}

bool ScheduleInfo::TryGet(const LocationId* location, const Jobs*& found) const {
    const auto it = locatedSchedules.find(location);
    // The pointer leads into the map, so it is valid only until the next Recache clears it.
    found = it != locatedSchedules.end() ? &it->second : nullptr;
    return found != nullptr;
}

void ScheduleInfo::Read(const Table& grid) {
    // One entry for the whole load, made at its first line: a clean load logs nothing.
    LazyBatchLog batch(*this);
    if (grid.size() > MaxRows) {
        batch.As(LogType::Error)
            .LogLine("The table has {0} rows, more than {1}: the schedule in force stays", grid.size(),
                     MaxRows);
        return;
    }
    Jobs read;
    // Row 0 is the header.
    for (size_t row = 1; row < grid.size(); ++row) {
        const Row& cells = grid[row];
        if (IsBlankRow(cells)) continue;
        // Must come before the cells are read by index. Cells beyond the fourth are ignored.
        if (cells.size() < ColumnCount) {
            batch.As(LogType::Error)
                .LogLine("Row {0} has {1} cells: cell {2} is missing", row, cells.size(),
                         GetTableAddress(static_cast<int>(row), static_cast<int>(cells.size())));
            continue;
        }
        const LocationId* location = nullptr;
        if (!LocationIds::TryGet(cells[0], location)) {
            batch.As(LogType::Warning).LogLine("Wrong location {0}", cells[0]);
            continue;
        }
        const JobId* job = nullptr;
        if (!JobIds::TryGet(cells[1], job)) {
            batch.As(LogType::Warning).LogLine("Wrong job {0} for {1}", cells[1], location->Name());
            continue;
        }
        const auto begin = engine::TimeSpan::Parse(cells[2]);
        if (!begin) {
            batch.As(LogType::Warning)
                .LogLine("Wrong time begin {0} for {1}/{2}", cells[2], location->Name(), job->Name());
            continue;
        }
        const auto end = engine::TimeSpan::Parse(cells[3]);
        if (!end) {
            batch.As(LogType::Warning)
                .LogLine("Wrong time end {0} for {1}/{2}", cells[3], location->Name(), job->Name());
            continue;
        }
        read.push_back(std::make_shared<JobInfo>(location, job, *begin, *end));
    }
    // Only good rows are counted, so one skipped row more or less than before leads to new
    // records.
    if (read.size() == schedules.size()) {
        // Records are matched by position, not by location or job. The assignment also copies the
        // new record's null common pointer, which is why Recache has to follow.
        for (size_t i = 0; i < read.size(); ++i) *schedules[i] = *read[i];
    } else {
        schedules = std::move(read);
    }
    Recache();
}

// A location whose rows are not together in the table still gets all of them, in table order.
void ScheduleInfo::Recache() {
    // Without this, every read would append the jobs to the lists of the read before.
    locatedSchedules.clear();
    for (const auto& job : schedules) {
        const auto common = std::ranges::find_if(
            jobs, [&job](const JobCommonInfo& record) { return record.job == job->Id(); });
        // Points into the jobs vector, so the link relies on that vector staying as it is.
        job->SetCommon(common != jobs.end() ? &*common : nullptr);
        locatedSchedules[job->Location()].push_back(job);
    }
}

}  // namespace bw
