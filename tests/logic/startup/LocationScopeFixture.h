#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "data/params/ParamTrader.h"
#include "data/profiles/ProfileTypes.h"
#include "data/profiles/ProfilesInfo.h"
#include "data/profiles/ProfilesSlot.h"
#include "logic/AboveScope.h"
#include "logic/locations/LocationsFixture.h"
#include "logic/profiles/IProfileLocations.h"
#include "logic/profiles/ProfilesAvailabilityController.h"
#include "logic/profiles/TraitControllers.h"
#include "logic/startup/LocationScope.h"

namespace bw::test {

// The town as the availability of profiles sees it: owned and current, its modules registered, none of
// them owned, nobody discharged yet.
class TownOnly final : public IProfileLocations {
public:
    explicit TownOnly(const LocationId* town) : town(town) {}
    const LocationId* InitialLocationId() const override { return town; }
    const LocationId* Sequent(const LocationId*) const override { return nullptr; }
    const LocationId* CurrentLocation() const override { return town; }
    std::vector<const LocationId*> OwnedLocations() const override { return {town}; }
    bool IsOwned(const LocationId* location) const override { return location == town; }
    bool IsListed(const LocationId*) const override { return true; }
    bool IsRegistrationFinished(const LocationId*) const override { return true; }
    std::optional<bool> IsModuleOwned(const LocationId*, const ModuleDescriptor&) const override {
        return false;
    }
    std::optional<float> DischargedCount(const LocationId*) const override { return 0.0f; }

private:
    const LocationId* town;
};

// The town's scope under the scope above, with the town's profiles and their availability; other
// locations' scopes can be added beside it.
class LocationScopeFixture : public LocationsFixture {
protected:
    LocationScopeFixture();
    // A location's scope ends before its location, as the controller scope ends before the locations.
    ~LocationScopeFixture() override;
    engine::Container& Built() { return *location->GetContainer(); }
    // Another location (of the fixture's table) with its scope beside the first one, built at once.
    LocationScope& AddScope(const char* name);
    // Soft money earned in the town goes into its root, as the scene's trader of params would put it.
    void TradeParamsOf(LocationController& served);

    AboveRecords records{assets};
    std::shared_ptr<ProfilesInfo> profiles = [this] {
        ProfileTypes::Register(engine::TypeRegistry::Shared());
        return assets.Load<ProfilesInfo>("Game/Data/Profiles/ProfilesInfo");
    }();
    ProfilesSlot profilesSlot;
    TownOnly profileLocations{Location("Town")};
    RemoteBalanceKeysInfo keys{std::vector<KeyInfo>{}};
    ProfilesAvailabilityController availability{*profiles, profilesSlot, profileLocations, keys};
    std::unique_ptr<LocationController> town = MakeLocation();
    AboveScope* aboveScope = nullptr;
    LocationScope* location = nullptr;
    engine::Handle<engine::SceneObject> scopeObject;
    std::unique_ptr<ParamTrader> paramTrader;
    std::vector<std::unique_ptr<LocationController>> others;
    std::vector<engine::Handle<engine::SceneObject>> otherScopes;
};

}  // namespace bw::test
