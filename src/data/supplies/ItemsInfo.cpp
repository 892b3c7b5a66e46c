/*
 * Turns item records, authored or fetched as a grid, into an index by location and item kind. Read
 * rebuilds the records and ReadAuthored takes them as loaded; both end in Recache, which fills the
 * index that Get and TryGet search. The index holds raw pointers into the items and common
 * vectors, so a change to either vector must be followed by Recache before the next lookup.
 */
#include "data/supplies/ItemsInfo.h"

#include <algorithm>

#include "data/TableSections.h"
#include "data/locations/LocationIds.h"
#include "engine/log/Log.h"
#include "engine/text/CompositeFormat.h"

namespace bw {
namespace {

// The section's effects of the row in column order; cells that do not parse, columns that name no param
// and values of 0 give none.
ParamEffects ReadEffects(const RemoteData::Table& grid, const RemoteData::Row& row, std::string_view name) {
    const RemoteData::Row& titles = grid[0];
    const RemoteData::Row& header = grid[1];
    const TableSection section = TableSection::Find(titles, titles.size(), name);
    std::vector<ParamEffect> effects;
    for (size_t column = section.begin; column < section.end; ++column) {
        ParamEffect effect;
        // An effect of 0 is dropped even when its column names a param, so a 0 cell and a blank
        // one give the same result.
        if (ParamEffect::TryParse(TableCell(header, column), TableCell(row, column), effect) &&
            effect.Value() != 0) {
            effects.push_back(effect);
        }
    }
    return ParamEffects(std::move(effects));
}

}  // namespace

// The location index is not visited because Recache derives it from these two lists.
void ItemsInfo::Fields(engine::FieldVisitor& v) {
    RemoteData::Fields(v);
    v("common", common);
    v("items", items);
}

void ItemsInfo::ReadAuthored() {
    Recache();
}

void ItemsInfo::Read(const Table& grid) {
    items.clear();
    // ReadEffects reads rows 0 and 1 unconditionally, so a grid of fewer than two rows must not
    // enter the loop; it leaves no records. The loop starts at the param-name row, which is
    // skipped as long as its first two cells do not name a location and an item.
    for (size_t r = 1; grid.size() >= 2 && r < grid.size(); ++r) {
        const Row& row = grid[r];
        const LocationId* location = nullptr;
        const ItemId* item = nullptr;
        if (!LocationIds::TryGet(TableCell(row, 0), location) || !ItemIds::TryGet(TableCell(row, 1), item)) {
            continue;
        }
        items.emplace_back(item, location, ReadEffects(grid, row, CreationSection),
                           ReadEffects(grid, row, UsageSection));
    }
    // Indexing waits until the last record is added, since a growing vector may move its elements
    // and leave stored pointers dangling.
    Recache();
}

void ItemsInfo::Recache() {
    locatedItems.clear();
    for (ItemInfo& record : items) {
        Located& located = locatedItems[record.LocationId()];
        // emplace keeps an existing entry, so the first record of a pair stays in both views. A
        // later duplicate remains in items but is reachable through neither Get nor TryGet.
        if (located.named.emplace(record.Id(), &record).second) {
            located.ordered.push_back(&record);
        } else {
            engine::Log::Error(engine::CompositeFormat::FormatInvariant(
                                   "{0} with {1}/{2} is duplicated", std::string("ItemInfo"),
                                   record.LocationId() ? record.LocationId()->Name() : std::string("null"),
                                   record.Id() ? record.Id()->Name() : std::string("null")),
                               AssetPath());
        }
        const auto shared = std::find_if(common.begin(), common.end(), [&record](const ItemCommonInfo& kind) {
            return kind.id == record.Id();
        });
        // Assigned even when nothing matches, so that no record keeps a pointer from an earlier
        // indexing.
        record.SetCommon(shared != common.end() ? &*shared : nullptr);
    }
}

// The span views the index itself and is valid only until the next Recache.
std::span<const ItemInfo* const> ItemsInfo::Get(const LocationId* location) const {
    const auto found = locatedItems.find(location);
    if (found == locatedItems.end()) return {};
    return found->second.ordered;
}

bool ItemsInfo::TryGet(const LocationId* location, const ItemId* item, const ItemInfo*& info) const {
    info = nullptr;
    const auto found = locatedItems.find(location);
    if (found == locatedItems.end()) return false;
    const auto named = found->second.named.find(item);
    if (named == found->second.named.end()) return false;
    info = named->second;
    return true;
}

}  // namespace bw
