/*
 * Turns a grid of cells into profile rows and answers lookups over them. A read parses the grid
 * into a new list, puts it in place of the old one, then rebuilds the id caches, links the rows to
 * their records and drops the per-location caches. Those last caches are filled on demand by const
 * lookups and point into the row list, so replacing the list without a Recache would leave them
 * dangling.
 */
#include "data/profiles/ProfilesInfo.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "framework/infos/ScriptableInfoExtensions.h"
#include "framework/logging/BatchLog.h"

namespace bw {
namespace {

// A cache that has not been built yet and an id that is null both count as a miss, as does a null
// record stored under the id.
template <class Map, class Id>
bool Find(const std::optional<Map>& cache, const Id* id, auto*& info) {
    info = nullptr;
    if (!id || !cache) return false;
    const auto found = cache->find(id);
    if (found != cache->end()) info = found->second;
    return info != nullptr;
}

}  // namespace

ProfilesInfo::ProfilesInfo(Profiles profiles, Traits traits, Table grid)
    : profiles(std::move(profiles)), traits(std::move(traits)), table(std::move(grid)) {
    OnEnable();
}

void ProfilesInfo::Fields(engine::FieldVisitor& v) {
    RemoteData::Fields(v);
    v("profiles", profiles);
    v("traits", traits);
    v("table", table);
}

void ProfilesInfo::ReadAuthored() {
    Read(table);
}

bool ProfilesInfo::TryGet(const ProfileId* id, const CommonProfileInfo*& info) const {
    return Find(namedProfiles, id, info);
}

bool ProfilesInfo::TryGet(const TraitId* id, const ITraitInfo*& info) const {
    return Find(namedTraits, id, info);
}

void ProfilesInfo::Read(const Table& grid) {
    // One entry for the whole read, made at its first line: a clean read logs nothing.
    LazyBatchLog batch(*this);
    auto line = [&]() -> BatchLog& { return batch.As(LogType::Error); };
    // The header counts towards the limit. Returning here leaves the rows and their caches
    // untouched.
    if (grid.size() > MaxRows) {
        line().LogLine("The table has {0} rows, more than {1}: the rows in force stay", grid.size(), MaxRows);
        return;
    }
    Rows read;
    // Row 0 is the header.
    for (size_t row = 1; row < grid.size(); ++row) {
        const Row& cells = grid[row];
        if (IsBlankRow(cells)) continue;
        if (cells.size() < ColumnCount) {
            // The number of cells is also the index of the first missing one: a row of 3 cells has
            // 0 to 2 and lacks cell 3.
            line().LogLine("Row {0} has {1} cells: cell {2} is missing", row, cells.size(),
                           GetTableAddress(static_cast<int>(row), static_cast<int>(cells.size())));
            continue;
        }
        // A row that names no location, profile or group is not a row of the table (the column names
        // are such a row).
        const LocationId* location = nullptr;
        const ProfileId* profile = nullptr;
        const UnitsGroup* group = nullptr;
        if (!LocationIds::TryGet(cells[0], location) || !ProfileIds::TryGet(cells[1], profile) ||
            !UnitsGroups::TryGet(cells[2], group)) {
            continue;
        }
        // The patients range is not in the grid, so it starts at its default until SetNeedUnitExit
        // is called.
        read.emplace_back(location, profile, group, ModuleDescriptor(cells[3]));
    }
    remoteProfiles = std::move(read);
    Recache();
}

void ProfilesInfo::Recache() {
    ScriptableInfoExtensions::Recache(*this, &profiles, namedProfiles);
    ScriptableInfoExtensions::Recache(*this, &traits, namedTraits);
    // Needs namedProfiles, so it must follow the rebuild of that cache.
    for (ProfileInfo& row : remoteProfiles) {
        const CommonProfileInfo* common = nullptr;
        if (TryGet(row.Id(), common)) row.SetCommon(common);
    }
    ResetLocationCaches();
}

void ProfilesInfo::ResetLocationCaches() {
    locatedNamedProfiles.clear();
    locationUniqueProfiles.reset();
}

// Finds the first row of the location, then the first row after it of another one. With rows A, A,
// B, A the span for A covers the first two. An empty result is cached too, and a span holds only
// until the rows are next replaced.
std::span<const ProfileInfo> ProfilesInfo::GetProfileInfos(const LocationId* location) const {
    const auto cached = locatedNamedProfiles.find(location);
    if (cached != locatedNamedProfiles.end()) return cached->second;
    const auto first = std::ranges::find_if(
        remoteProfiles, [location](const ProfileInfo& row) { return row.LocationId() == location; });
    const auto end = std::find_if(first, remoteProfiles.end(), [location](const ProfileInfo& row) {
        return row.LocationId() != location;
    });
    const std::span<const ProfileInfo> rows(first, end);
    locatedNamedProfiles.emplace(location, rows);
    return rows;
}

// The first call builds the lists of all locations in one pass, since whether a row counts depends
// on rows of other locations before it. Rows (A, p), (B, p), (B, q) give A its p and B only q.
// Unlike GetProfileInfos, this also takes rows outside the location's first run.
const std::vector<const ProfileInfo*>& ProfilesInfo::GetUniqueLocationProfiles(
    const LocationId* location) const {
    static const std::vector<const ProfileInfo*> none;
    if (!locationUniqueProfiles) {
        locationUniqueProfiles.emplace();
        std::set<const ProfileId*> met;
        for (const ProfileInfo& row : remoteProfiles) {
            if (met.insert(row.Id()).second) (*locationUniqueProfiles)[row.LocationId()].push_back(&row);
        }
    }
    const auto found = locationUniqueProfiles->find(location);
    return found != locationUniqueProfiles->end() ? found->second : none;
}

bool ProfilesInfo::TryGet(const LocationId* location, const ProfileId* profile,
                          const ProfileInfo*& info) const {
    info = nullptr;
    for (const ProfileInfo& row : GetProfileInfos(location)) {
        if (row.Id() == profile) {
            info = &row;
            break;
        }
    }
    return info != nullptr;
}

// Scans the rows directly, so it also finds rows that GetProfileInfos leaves out of a location's
// run.
const ProfileInfo* ProfilesInfo::GetProfileFirstEntry(const ProfileId* profile) const {
    const auto found = std::ranges::find_if(
        remoteProfiles, [profile](const ProfileInfo& row) { return row.Id() == profile; });
    return found != remoteProfiles.end() ? &*found : nullptr;
}

}  // namespace bw
