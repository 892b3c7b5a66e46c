#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/remote/FirebaseRemoteData.h"
#include "data/locations/LocationId.h"

namespace bw {

// The crystals that one location gives once at its first start.
class LocationCrystalInfo {
public:
    LocationCrystalInfo(const LocationId* id, int32_t crystals) : id(id), crystals(crystals) {}

    // None when the remote value named no location id.
    const LocationId* Id() const { return id; }
    int32_t Crystals() const { return crystals; }

private:
    const LocationId* id;
    int32_t crystals;
};

// The starting crystals of the locations, from the remote value of its key: a JSON object whose member
// "StartingCrystalsBalance" lists {"location", "crystals"} records (member names in any letter case). A
// blank value changes nothing; a value that cannot be read is logged and changes nothing, so the remote
// values after it are still applied.
class RemoteStartedCrystalsBalanceInfo final : public FirebaseRemoteData {
public:
    RemoteStartedCrystalsBalanceInfo() = default;
    explicit RemoteStartedCrystalsBalanceInfo(std::string key) : FirebaseRemoteData(std::move(key)) {}

    const std::vector<LocationCrystalInfo>& LocationCrystalInfos() const { return locationCrystalInfos; }
    // The first record of the location; false and none when there is none.
    bool TryGet(const LocationId* location, const LocationCrystalInfo*& info) const;

protected:
    void OnData(const std::string& data) override;

private:
    std::vector<LocationCrystalInfo> locationCrystalInfos;
};

}  // namespace bw
