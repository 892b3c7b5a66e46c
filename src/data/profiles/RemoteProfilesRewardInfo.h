#pragma once

#include <string>

#include "core/remote/FirebaseRemoteData.h"
#include "data/profiles/ProfilesRewardInfo.h"

namespace bw {

// The amounts of the profiles' reward cards: the authored record until the remote value of its key (a JSON
// object whose member "CardReward" holds the record, member names in any letter case) replaces it. A
// blank value changes nothing; a value that cannot be read is logged and changes nothing, so the remote
// values after it are still applied.
class RemoteProfilesRewardInfo final : public FirebaseRemoteData {
public:
    RemoteProfilesRewardInfo() = default;
    RemoteProfilesRewardInfo(std::string key, ProfilesRewardInfo record)
        : FirebaseRemoteData(std::move(key)), profilesRewardInfo(std::move(record)) {}

    const bw::ProfilesRewardInfo& ProfilesRewardInfo() const { return profilesRewardInfo; }

    void Fields(engine::FieldVisitor& v) override {
        FirebaseRemoteData::Fields(v);
        v("profilesRewardInfo", profilesRewardInfo);
    }

protected:
    void OnData(const std::string& data) override;

private:
    bw::ProfilesRewardInfo profilesRewardInfo;
};

}  // namespace bw
