/*
 * Builds the list of needs from a grid and answers lookups by location and param with linear
 * searches. The authored grid and a fetched one both pass through Read, which collects records in
 * a local list and swaps them in only at the end. Limits are kept apart from the needs, in a list
 * keyed by param alone, and can be changed in place.
 */
#include "data/supplies/NecessitiesInfo.h"

#include <algorithm>
#include <optional>
#include <string>

#include "data/locations/LocationIds.h"
#include "data/params/ParamIds.h"
#include "framework/extensions/To.h"
#include "framework/logging/BatchLog.h"

namespace bw {
namespace {

// Text that does not parse counts as 0, so a bad number in a row does not drop its record.
float Cell(const std::string& text) {
    return To::Float(text).value_or(0.0f);
}

}  // namespace

void NecessitiesInfo::Fields(engine::FieldVisitor& v) {
    RemoteData::Fields(v);
    v("processingGroups", processingGroups);
    v("guardGroup", guardGroup);
    v("range", range);
    v("criticalRate", criticalRate);
    v("criticalIntent", criticalIntent);
    v("fatalIntent", fatalIntent);
    v("fatalRemovalJob", fatalRemovalJob);
    v("generationPeriod", generationPeriod);
    v("necessityLimitsInfos", necessityLimitsInfos);
    // The grid is visited rather than the records, which Read derives from it.
    v("table", table);
}

void NecessitiesInfo::ReadAuthored() {
    // An empty authored grid leaves the current records alone, whereas Read with an empty grid
    // would clear them.
    if (!table.empty()) Read(table);
}

void NecessitiesInfo::Read(const Table& grid) {
    LazyBatchLog batch(*this);
    // The limit counts the heading rows too: 20000 rows pass, 20001 are refused before anything is
    // replaced.
    if (grid.size() > MaxRows) {
        batch.As(LogType::Error)
            .LogLine("The table has {0} rows, more than {1}: the needs in force stay", grid.size(), MaxRows);
        return;
    }
    Records read;
    // Row 0 holds the section; a row whose first cell names no location (the column names among them)
    // holds no record.
    for (size_t row = 1; row < grid.size(); ++row) {
        const Row& cells = grid[row];
        const LocationId* location = nullptr;
        if (cells.empty() || !LocationIds::TryGet(cells[0], location)) continue;
        // Guards the reads of cells 1 to 4 below. The row's size is also the zero-based index of
        // the first absent cell: with 3 cells, 0 to 2 exist and 3 is reported.
        if (cells.size() < ColumnCount) {
            batch.As(LogType::Error)
                .LogLine("Row {0} has {1} cells: cell {2} is missing", row, cells.size(),
                         GetTableAddress(static_cast<int>(row), static_cast<int>(cells.size())));
            continue;
        }
        const ParamId* param = nullptr;
        if (!ParamIds::TryGet(cells[1], param)) {
            batch.As(LogType::Warning).LogLine("Wrong need param {0} for {1}", cells[1], location->Name());
            continue;
        }
        read.push_back(
            std::make_shared<NecessityInfo>(location, param, Cell(cells[2]), Cell(cells[3]), Cell(cells[4])));
    }
    // Controllers keep the records they took; the new ones are new objects.
    necessities = std::move(read);
}

bool NecessitiesInfo::IsNecessity(const LocationId* location, const ParamId* param) const {
    std::shared_ptr<NecessityInfo> record;
    return TryGet(location, param, record);
}

bool NecessitiesInfo::TryGet(const LocationId* location, const ParamId* param,
                             std::shared_ptr<NecessityInfo>& record) const {
    const auto found = std::ranges::find_if(necessities, [&](const std::shared_ptr<NecessityInfo>& n) {
        return n->Location() == location && n->ParamId() == param;
    });
    // On a miss the caller's pointer is reset, so it never keeps an earlier record.
    record = found != necessities.end() ? *found : nullptr;
    return record != nullptr;
}

std::span<const std::shared_ptr<NecessityInfo>> NecessitiesInfo::GetNecessities(
    const LocationId* location) const {
    const auto of = [location](const std::shared_ptr<NecessityInfo>& n) { return n->Location() == location; };
    const auto begin = std::ranges::find_if(necessities, of);
    // For records of locations A, A, B, A, a request for A yields the first two. Without a match
    // both iterators are the end and the span is empty. The span views the list, so it does not
    // outlive the next Read.
    const auto end = std::find_if_not(begin, necessities.end(), of);
    return {begin, end};
}

bool NecessitiesInfo::TryGetLimits(const ParamId* param, const NecessityLimitsInfo*& limits) const {
    const auto found = std::ranges::find_if(
        necessityLimitsInfos, [param](const NecessityLimitsInfo& l) { return l.ParamId() == param; });
    limits = found != necessityLimitsInfos.end() ? &*found : nullptr;
    return limits != nullptr;
}

void NecessitiesInfo::SetParamLimits(const ParamId* param, float min, float max) {
    const auto found = std::ranges::find_if(
        necessityLimitsInfos, [param](const NecessityLimitsInfo& l) { return l.ParamId() == param; });
    // Changes the entry in place, so a pointer obtained earlier from TryGetLimits sees the new
    // bounds.
    if (found != necessityLimitsInfos.end()) found->SetRange(min, max);
}

}  // namespace bw
