#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "data/GameTable.h"
#include "data/locations/LocationId.h"
#include "data/profiles/CommonProfileInfo.h"
#include "data/profiles/ProfileInfo.h"
#include "data/profiles/TraitInfo.h"

namespace bw {

// The profiles of the game: the authored record of every profile and every trait, and the profiles table,
// one row per location and profile (location, profile, group, required module; the header row is
// dropped because it names no location). The authored grid ("table", in the remote table's layout) is
// read when the asset is enabled; a fetched table replaces the rows. Every read links the rows with their
// records and drops the per-location caches, so that lookups always describe the rows in force.
class ProfilesInfo final : public GameTable {
public:
    using Rows = std::vector<ProfileInfo>;
    using Profiles = std::vector<std::shared_ptr<CommonProfileInfo>>;
    using Traits = std::vector<std::shared_ptr<ITraitInfo>>;

    static constexpr size_t MaxRows = 20000;
    static constexpr size_t ColumnCount = 4;

    ProfilesInfo() = default;
    // A table made in code, enabled at once (its grid is read as the authored one).
    ProfilesInfo(Profiles profiles, Traits traits, Table grid);

    const Profiles& CommonProfileInfos() const { return profiles; }
    const Traits& TraitInfos() const { return traits; }
    // The first record of each id; false (and none) for an id without one.
    bool TryGet(const ProfileId* id, const CommonProfileInfo*& info) const;
    bool TryGet(const TraitId* id, const ITraitInfo*& info) const;

    // Every row in table order. The remote balance rewrites the rows' ranges in place.
    const Rows& RemoteProfiles() const { return remoteProfiles; }
    Rows& RemoteProfiles() { return remoteProfiles; }

    // The location's rows: the first run of rows of that location in the table (rows of the location after
    // a row of another one are not its rows); empty for a location without rows.
    std::span<const ProfileInfo> GetProfileInfos(const LocationId* location) const;
    // The location's rows whose profile no earlier row of the table offers.
    const std::vector<const ProfileInfo*>& GetUniqueLocationProfiles(const LocationId* location) const;
    // The first of the location's rows with that profile.
    bool TryGet(const LocationId* location, const ProfileId* profile, const ProfileInfo*& info) const;
    // The first row of the whole table with that profile; none without one.
    const ProfileInfo* GetProfileFirstEntry(const ProfileId* profile) const;

    // Reads a grid in the table's layout into new rows; a bad row is logged in one entry per read and
    // skipped, and the table stays ready.
    void Read(const Table& grid);
    // Rebuilds the record caches and links every row with its profile's record.
    void Recache();

    void Fields(engine::FieldVisitor& v) override;

protected:
    void ReadAuthored() override;
    void OnData(const Table& grid) override { Read(grid); }
    using RemoteData::OnData;

private:
    void ResetLocationCaches();

    Profiles profiles;
    Traits traits;
    Table table;
    Rows remoteProfiles;
    std::optional<std::unordered_map<const ProfileId*, CommonProfileInfo*>> namedProfiles;
    std::optional<std::unordered_map<const TraitId*, ITraitInfo*>> namedTraits;
    mutable std::map<const LocationId*, std::span<const ProfileInfo>> locatedNamedProfiles;
    mutable std::optional<std::map<const LocationId*, std::vector<const ProfileInfo*>>>
        locationUniqueProfiles;
};

}  // namespace bw
