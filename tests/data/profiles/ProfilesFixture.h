#pragma once

#include <memory>

#include "data/profiles/ProfileIds.h"
#include "data/profiles/ProfileTypes.h"
#include "data/profiles/ProfilesInfo.h"
#include "data/profiles/TraitIds.h"
#include "data/units/UnitsFixture.h"

namespace bw::test {

inline const ProfileId* ProfileNamed(const char* name) {
    const ProfileId* id = nullptr;
    EXPECT_TRUE(ProfileIds::TryGet(name, id)) << name;
    return id;
}
inline const TraitId* TraitNamed(const char* name) {
    const TraitId* id = nullptr;
    EXPECT_TRUE(TraitIds::TryGet(name, id)) << name;
    return id;
}

// The unit fixture with its profiles: Calm (Quiet, then Pace or Loud), Fear (two of {Shake, Loud} and
// {Swing}) and Gloom (no tree); the traits Quiet, Loud, Shake (plain), Pace (wishes Walk every 60 s) and
// Swing (changes every 60 s); rows Town/Calm/Guests, Town/Fear/Vips/Bed_2, Hill/Calm/Guests/Room and
// Hill/Gloom/Staff/Lamp.
class ProfilesFixture : public UnitsFixture {
protected:
    ProfilesFixture() { ProfileTypes::Register(engine::TypeRegistry::Shared()); }

    static const ProfileId* Profile(const char* name) { return ProfileNamed(name); }
    static const TraitId* Trait(const char* name) { return TraitNamed(name); }
    std::shared_ptr<ProfilesInfo> Profiles() {
        return assets.Load<ProfilesInfo>("Game/Data/Profiles/ProfilesInfo");
    }
};

}  // namespace bw::test
