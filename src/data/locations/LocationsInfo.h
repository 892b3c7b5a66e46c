#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "data/GameTable.h"
#include "data/locations/LocationId.h"
#include "data/locations/LocationInfo.h"
#include "data/params/ParamId.h"

namespace bw {

// The locations table: a record per clinic in the order they open, the params every location's root holds
// and the root param whose value opens the next location (named by the column row). Its authored grid
// ("table", in the layout of the remote table) is read when the asset is enabled; a fetched table replaces
// it. Records are shared: a location controller keeps the record it was made with across a later load.
class LocationsInfo final : public GameTable {
public:
    using Records = std::vector<std::shared_ptr<LocationInfo>>;

    // Bounds of what one table may hold.
    static constexpr size_t MaxRows = 1024;
    static constexpr size_t ColumnRowCells = 8;
    static constexpr size_t RecordRowCells = 10;

    LocationsInfo() = default;

    const std::vector<const ParamId*>& RootParamIds() const { return rootParams; }
    const ParamId* RequirePreviousParamId() const { return requirePreviousParamId; }
    const Records& All() const { return all; }

    // The first record's id; without records the first location id of the enumeration, or none.
    const LocationId* InitialLocationId() const;
    bool IsRootParamId(const ParamId* param) const;
    // The first record of the id; false (and none) without one.
    bool TryGet(const LocationId* id, std::shared_ptr<LocationInfo>& info) const;
    // The id of the record after the first record of `previous`; false when `previous` has no record or
    // is the last.
    bool TryGetSequent(const LocationId* previous, const LocationId*& next) const;
    // The id of the record just before the first record of `next`; false when `next` has no record or is
    // the first.
    bool TryGetPrevious(const LocationId* next, const LocationId*& previous) const;

    // Reads a grid in the table's layout. Row 0 is not read; cell 7 of row 1 names the requirement param,
    // and when it names none the records stay as they are. Each later row whose cell 0 names a location
    // becomes a record; a row too short for its cells is logged with the missing cell and left out, and a
    // table above the bounds is refused whole (logged) with the records kept.
    void Read(const Table& grid);

    void Fields(engine::FieldVisitor& v) override;

protected:
    void ReadAuthored() override;
    void OnData(const Table& grid) override { Read(grid); }
    using RemoteData::OnData;

private:
    std::shared_ptr<LocationInfo> ReadRecord(const Row& row, const LocationId* id,
                                             const Records& previous) const;
    int FirstIndexOf(const LocationId* id) const;

    std::vector<const ParamId*> rootParams;
    const ParamId* requirePreviousParamId = nullptr;
    Records all;
    Table table;
};

}  // namespace bw
