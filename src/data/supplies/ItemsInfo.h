#pragma once

#include <map>
#include <span>
#include <vector>

#include "data/GameTable.h"
#include "data/supplies/ItemInfo.h"

namespace bw {

// The item kinds of every location: the shared presentation of each kind ("common") and one record per
// location and kind ("items", the authored records, replaced by a fetched table). Every load indexes the
// records by location and kind and joins each with its kind's shared record; a second record of one
// location and kind is logged and the first one is used.
class ItemsInfo final : public GameTable {
public:
    static constexpr std::string_view CreationSection = "creation";
    static constexpr std::string_view UsageSection = "usage";

    // The location's records in the order they were indexed; empty for a location without any.
    std::span<const ItemInfo* const> Get(const LocationId* location) const;
    bool TryGet(const LocationId* location, const ItemId* item, const ItemInfo*& info) const;

    const std::vector<ItemCommonInfo>& Common() const { return common; }
    const std::vector<ItemInfo>& Items() const { return items; }

    // Reads a table (row 0 section titles, row 1 param names, a record per row from location and item in
    // cells 0 and 1), replacing the records, and indexes it.
    void Read(const Table& grid);

    void Fields(engine::FieldVisitor& v) override;

protected:
    void ReadAuthored() override;
    void OnData(const Table& grid) override { Read(grid); }
    using RemoteData::OnData;

private:
    struct Located {
        std::vector<const ItemInfo*> ordered;
        std::map<const ItemId*, const ItemInfo*> named;
    };

    void Recache();

    std::vector<ItemCommonInfo> common;
    std::vector<ItemInfo> items;
    std::map<const bw::LocationId*, Located> locatedItems;
};

}  // namespace bw
