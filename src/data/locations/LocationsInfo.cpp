/*
 * Turns a grid of text cells into the ordered list of location records and answers lookups by id
 * and by neighbour. The authored grid and fetched data both end in Read, which checks the sizes,
 * resolves the requirement param, then rebuilds the list through ReadRecord. The order of rows is
 * the order of records, and the neighbour lookups depend on it. Every lookup by id goes through
 * FirstIndexOf, so they agree on which record counts when an id occurs twice.
 */
#include "data/locations/LocationsInfo.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "data/locations/LocationIds.h"
#include "data/params/ParamIds.h"
#include "foundation/ValueText.h"
#include "framework/extensions/To.h"

namespace bw {

void LocationsInfo::Fields(engine::FieldVisitor& v) {
    RemoteData::Fields(v);
    v("rootParams", rootParams);
    v("requirePreviousParamId", requirePreviousParamId);
    v("all", all);
    v("table", table);
}

void LocationsInfo::ReadAuthored() {
    // Null entries go first, since FirstIndexOf and ReadRecord dereference each record without a
    // check. With an empty table the remaining authored records are kept as they are.
    std::erase(all, nullptr);
    if (!table.empty()) Read(table);
}

const LocationId* LocationsInfo::InitialLocationId() const {
    if (!all.empty()) return all.front()->Id();
    const auto& ids = LocationIds::All();
    return ids.empty() ? nullptr : ids.front();
}

bool LocationsInfo::IsRootParamId(const ParamId* param) const {
    return std::ranges::find(rootParams, param) != rootParams.end();
}

// Returns -1 for a null id or one without a record. With records A, B, A, asking for A gives 0, so
// the last record is never reached by its id.
int LocationsInfo::FirstIndexOf(const LocationId* id) const {
    if (!id) return -1;
    const auto found = std::ranges::find_if(all, [id](const auto& info) { return info->Id() == id; });
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

bool LocationsInfo::TryGet(const LocationId* id, std::shared_ptr<LocationInfo>& info) const {
    const int index = FirstIndexOf(id);
    info = index < 0 ? nullptr : all[static_cast<size_t>(index)];
    return info != nullptr;
}

bool LocationsInfo::TryGetSequent(const LocationId* previous, const LocationId*& next) const {
    next = nullptr;
    const int index = FirstIndexOf(previous);
    // Adding 1 to the index avoids computing size() - 1, which would wrap on an empty list. With
    // three records, index 2 gives 3 >= 3 and there is no next one.
    if (index < 0 || static_cast<size_t>(index) + 1 >= all.size()) return false;
    next = all[static_cast<size_t>(index) + 1]->Id();
    return true;
}

bool LocationsInfo::TryGetPrevious(const LocationId* next, const LocationId*& previous) const {
    previous = nullptr;
    const int index = FirstIndexOf(next);
    // Covers both the missing record (-1) and the first one (0).
    if (index < 1) return false;
    previous = all[static_cast<size_t>(index) - 1]->Id();
    return true;
}

void LocationsInfo::Read(const Table& grid) {
    if (grid.size() > MaxRows) {
        LogError("locations table: " + std::to_string(grid.size()) + " rows, more than " +
                 std::to_string(MaxRows) + "; the records stay");
        return;
    }
    if (grid.size() < 2 || grid[1].size() < ColumnRowCells) {
        // The number of cells present is also the index of the first absent one: a column row of 5
        // cells is reported at row 1, cell 5.
        const int cells = grid.size() < 2 ? 0 : static_cast<int>(grid[1].size());
        LogError("locations table, cell " + GetTableAddress(1, cells) + ": the column row has " +
                 std::to_string(cells) + " cells, fewer than " + std::to_string(ColumnRowCells) +
                 "; the records stay");
        return;
    }
    const ParamId* requirement = nullptr;
    ParamIds::TryGet(grid[1][7], requirement);
    // Assigned before the null check, so a grid that names no param clears the requirement even
    // though the records stay.
    requirePreviousParamId = requirement;
    if (!requirement) return;

    // The old records must outlive the loop because ReadRecord looks up their pictures and
    // teasers. The clear() then gives the moved-from list a known empty state.
    const Records previous = std::move(all);
    all.clear();
    for (size_t rowIndex = 2; rowIndex < grid.size(); ++rowIndex) {
        const Row& row = grid[rowIndex];
        const LocationId* id = nullptr;
        // Empty rows and rows naming no location are skipped silently; only a known location with
        // too few cells is logged.
        if (row.empty() || !LocationIds::TryGet(row[0], id)) continue;
        if (row.size() < RecordRowCells) {
            LogError("locations table, cell " +
                     GetTableAddress(static_cast<int>(rowIndex), static_cast<int>(row.size())) +
                     ": the row of " + id->Name() + " has " + std::to_string(row.size()) +
                     " cells, fewer than " + std::to_string(RecordRowCells) + "; it is left out");
            continue;
        }
        all.push_back(ReadRecord(row, id, previous));
    }
}

// Expects at least RecordRowCells cells, as Read has checked: the highest index used is 9, and
// cell 8 is not read.
std::shared_ptr<LocationInfo> LocationsInfo::ReadRecord(const Row& row, const LocationId* id,
                                                        const Records& previous) const {
    auto info = std::make_shared<LocationInfo>(id);
    // Preview and teasers are not taken from the row, so they carry over from the first old record
    // of the same id; a new id keeps the defaults.
    const auto known = std::ranges::find_if(previous, [id](const auto& old) { return old->Id() == id; });
    if (known != previous.end()) {
        info->preview = (*known)->preview;
        info->teasers = (*known)->teasers;
    }
    // A number that is not finite (a cell of "NaN" or "Infinity") would make the clinic's money one.
    const auto finite = [&](size_t column, double fallback) {
        const std::optional<double> number = To::Double(row[column]);
        // Text that does not parse falls back without a log, while a parsed but non-finite number
        // also logs a warning.
        if (!number) return fallback;
        if (std::isfinite(*number)) return *number;
        LogWarning("locations table: the cell " + std::to_string(column) + " of " + id->Name() + " ('" +
                   row[column].substr(0, 32) + "') is no finite number; it reads as " + ValueText(fallback));
        return fallback;
    };
    info->moneySoftInitial = finite(1, 0);
    info->moneySoftBaseIncome = finite(2, 0);
    info->guestsGroupPeriod = To::Int(row[3]).value_or(0);
    const std::optional<int32_t> minimum = To::Int(row[4]);
    info->guestsGroupSize.SetMin(minimum.value_or(0));
    // An unreadable maximum follows the minimum: "3" and a blank give 3 to 3. If neither can be
    // read the range is 0 to 1.
    info->guestsGroupSize.SetMax(To::Int(row[5]).value_or(minimum.value_or(1)));
    info->pricesMultiplier = finite(6, 1);
    info->requirePreviousParamAmount = To::Int(row[7]).value_or(0);
    info->isListed = To::Bool(row[9]).value_or(false);
    return info;
}

}  // namespace bw
