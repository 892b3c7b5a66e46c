/*
 * Drives the real locations controller and checks what ProfileLocations tells about it. One case
 * questions that view directly, counting its change events while a reputation, a registration, a
 * build and the ownership of a location change. The other puts a ProfilesAvailabilityController on
 * top of the same view and expects profile states to move with no call to the controller itself.
 * Rows has to run before an availability is built over the profiles, and listeners are added
 * before the changes they are meant to count.
 */
#include "logic/profiles/ProfileLocations.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/profiles/ProfileTypes.h"
#include "data/profiles/ProfilesFixture.h"
#include "data/profiles/ProfilesSlot.h"
#include "data/units/UnitTypes.h"
#include "logic/locations/LocationsRunFixture.h"
#include "logic/profiles/ProfilesAvailabilityController.h"

namespace bw {
namespace {

// The fixture's run (Town owned and current, Hill vacant later) seen by the availability of profiles, with
// the fixture's profiles over rows set per case.
class ProfileLocationsTest : public test::LocationsRunFixture {
protected:
    // Ranges pair with rows by position: the first range goes to the first record after the
    // header. There may be fewer ranges than rows, which leaves the other records as read, but not
    // more.
    void Rows(std::vector<std::vector<std::string>> rows, std::vector<IntRange> ranges) {
        RemoteData::Table grid{{"Location", "Profile", "Group", "Module"}};
        grid.insert(grid.end(), rows.begin(), rows.end());
        profiles->Read(grid);
        for (size_t i = 0; i < ranges.size(); ++i) profiles->RemoteProfiles()[i].SetNeedUnitExit(ranges[i]);
    }
    // Needs a location that is already owned: a failed expectation does not end the case, and the
    // pointer is dereferenced right after it.
    LocationController& Owned(const char* name) {
        LocationController* location = nullptr;
        EXPECT_TRUE(locationsController.TryGetOwned(Location(name), location)) << name;
        return *location;
    }
    void Discharged(const char* location, double count) {
        // The view takes its discharged count from the Reputation param of the location's root
        // module, so setting that param is how a case discharges patients.
        ParamOf(Owned(location).RootModule(), "Reputation").SetValue(count);
    }
    // A priced room of the town, not built, with the town's registration finished.
    ModuleController& RegisterRoom() {
        LocationController& town = Owned("Town");
        ModuleController& room = *town.Register(ModuleDescriptor(Module("Room"), 0), nullptr,
                                                std::vector<const ParamId*>{Param("UpgradeDuration")});
        // The root is initialised before the room, and both before the registration is finished,
        // which is the step the view reports through IsRegistrationFinished.
        town.RootModule().PostInit({});
        room.PostInit({});
        town.FinishRegistration();
        return room;
    }
    static void Build(ModuleController& module) {
        module.Upgrade();
        // With no duration remaining the upgrade ends at once, so no clock has to run before the
        // room counts as owned.
        module.UpgradeDurationRemain().SetValue(0);
    }
    std::string State(const ProfilesAvailabilityController& controller, const char* profile) {
        return controller.GetAvailability(test::ProfileNamed(profile))->ConditionLocalizationId();
    }

    std::shared_ptr<ProfilesInfo> profiles = [this] {
        // Both sets of types are registered before the load, so they are known by the time the
        // asset is read.
        ProfileTypes::Register(engine::TypeRegistry::Shared());
        UnitTypes::Register(engine::TypeRegistry::Shared());
        return assets.Load<ProfilesInfo>("Game/Data/Profiles/ProfilesInfo");
    }();
    ProfilesSlot slot;
    ProfileLocations seen{locationsController};
};

TEST_F(ProfileLocationsTest, AnswersFromTheOwnedLocationsAndTellsEveryChange) {
    int changes = 0;
    seen.OnChanged.AddListener([&changes] { ++changes; });
    std::vector<const LocationId*> entered;
    // Listening starts when Town is already current, so the list stays empty until Hill is
    // entered.
    seen.OnCurrentChanged.AddListener(
        [&entered](const LocationId* location) { entered.push_back(location); });
    const LocationId* town = Location("Town");
    const LocationId* hill = Location("Hill");
    EXPECT_EQ(seen.InitialLocationId(), town);
    EXPECT_EQ(seen.Sequent(town), hill);
    EXPECT_EQ(seen.Sequent(hill), nullptr);
    EXPECT_EQ(seen.CurrentLocation(), town);
    EXPECT_EQ(seen.OwnedLocations(), std::vector<const LocationId*>{town});
    EXPECT_TRUE(seen.IsListed(town));
    EXPECT_FALSE(seen.IsOwned(hill));
    // No value and 0 are different answers: Hill has no count while it is not owned, Town is owned
    // and has discharged nobody.
    EXPECT_EQ(seen.DischargedCount(hill), std::nullopt) << "not owned";
    EXPECT_EQ(seen.DischargedCount(town), 0.0f);
    EXPECT_FALSE(seen.IsRegistrationFinished(town));

    Discharged("Town", 7);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(seen.DischargedCount(town), 7.0f);
    ModuleController& room = RegisterRoom();
    EXPECT_EQ(changes, 2) << "the registration";
    EXPECT_TRUE(seen.IsRegistrationFinished(town));
    // Three answers are possible: false for a registered room that is not built, true once it is
    // built, and no value for an instance that was never registered.
    EXPECT_EQ(seen.IsModuleOwned(town, ModuleDescriptor(Module("Room"), 0)), false);
    EXPECT_EQ(seen.IsModuleOwned(town, ModuleDescriptor(Module("Room"), 1)), std::nullopt) << "no such room";
    Build(room);
    // Building touches several params and may tell more than one change, so only a lower bound is
    // checked.
    EXPECT_GE(changes, 3) << "the room owned";
    EXPECT_EQ(seen.IsModuleOwned(town, ModuleDescriptor(Module("Room"), 0)), true);

    const int beforeOwning = changes;
    locationsController.Own(hill);
    EXPECT_GT(changes, beforeOwning);
    EXPECT_TRUE(seen.IsOwned(hill));
    const int beforeCount = changes;
    Discharged("Hill", 3);
    EXPECT_EQ(changes, beforeCount + 1) << "a location owned later is followed too";
    ASSERT_TRUE(locationsController.TrySetLocation(hill));
    EXPECT_EQ(entered, std::vector<const LocationId*>{hill});
    EXPECT_EQ(seen.CurrentLocation(), hill);
    locationsController.Disavow(hill);
    EXPECT_EQ(seen.OwnedLocations(), std::vector<const LocationId*>{town}) << "given up, though kept";
    locationsController.Own(hill);
    const int beforeAgain = changes;
    Discharged("Hill", 4);
    // A subscription left over from the first ownership would make this two changes instead of
    // one.
    EXPECT_EQ(changes, beforeAgain + 1) << "owned again, followed once";
}

// The second clinic's profile waits for its location, then for its discharges; the town's waits for its
// room. Both become available through the locations' own events.
TEST_F(ProfileLocationsTest, ProfilesBecomeAvailableAsTheLocationsReachTheirRequirements) {
    // Fear waits only for the room, since its range 0 to 0 is reached with no discharges. Gloom
    // names no module and needs 15 discharges.
    Rows({{"Town", "Fear", "Guests", "Room"}, {"Hill", "Gloom", "Guests", ""}}, {{0, 0}, {5, 15}});
    RemoteBalanceKeysInfo keys{std::vector<KeyInfo>{}};
    ProfilesAvailabilityController availability(*profiles, slot, seen, keys);
    int changes = 0;
    availability.OnAvailabilityChanged.AddListener(
        [&changes](const ProfileId*, const ProfilesAvailabilityController::Availability&) { ++changes; });
    EXPECT_EQ(State(availability, "Fear"), "profile_require_module0");
    EXPECT_EQ(State(availability, "Gloom"), "profile_require_location");

    Build(RegisterRoom());
    EXPECT_EQ(State(availability, "Fear"), "profile_available");
    EXPECT_EQ(changes, 1);

    locationsController.Own(Location("Hill"));
    Discharged("Hill", 10);
    const auto research = availability.GetResearch(test::ProfileNamed("Gloom"));
    // A row without a module counts as built as soon as its location is owned.
    EXPECT_TRUE(research->IsBuiltModule());
    // Progress runs from the range's minimum: (10 - 5) / (15 - 5) = 0.5, with 10 - 5 = 5 patients
    // counted.
    EXPECT_DOUBLE_EQ(research->Progress(), 0.5);
    EXPECT_EQ(research->PatientsNumbersDischarged(), 5);
    EXPECT_EQ(State(availability, "Gloom"), "profile_require_location");
    EXPECT_EQ(changes, 1);
    Discharged("Hill", 15);
    EXPECT_EQ(State(availability, "Gloom"), "profile_available");
    EXPECT_EQ(changes, 2);
    // The research taken before the last discharges shows the completion too, so it is updated in
    // place and not replaced.
    EXPECT_TRUE(research->IsProgressComplete());
}

}  // namespace
}  // namespace bw
