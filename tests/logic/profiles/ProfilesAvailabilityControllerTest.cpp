/*
 * Pins down how a profile's state follows from its table row, the slot, the balance keys and the
 * locations. Rows fills the table, Make builds a controller over it and records the state changes
 * told afterwards, and the cases then alter the fake locations, raise OnChanged and read states
 * and researches back. The slot outlives the controllers, so a second Make within a case acts as
 * the next start of the game. The last case links the availability to a ProfilesController through
 * the binding and checks that spawning follows.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "data/profiles/ProfilesFixture.h"
#include "engine/di/ContainerBuilder.h"
#include "framework/localization/Localizator.h"
#include "framework/managers/CoupleFactory.h"
#include "logic/profiles/ProfilesAvailabilityBinding.h"
#include "logic/profiles/ProfilesAvailabilityController.h"
#include "logic/profiles/TraitControllers.h"

namespace bw {
namespace {

// Locations as the availability sees them: Town then Hill, with owned flags, counts and modules set per
// case; every change is told at once.
class Locations final : public IProfileLocations {
public:
    Locations(const LocationId* town, const LocationId* hill) : town(town), hill(hill), current(town) {}

    const LocationId* InitialLocationId() const override { return town; }
    const LocationId* Sequent(const LocationId* location) const override {
        // Hill ends the chain, so asking for what follows it gives null.
        return location == town ? hill : nullptr;
    }
    const LocationId* CurrentLocation() const override { return current; }
    std::vector<const LocationId*> OwnedLocations() const override { return owned; }
    bool IsOwned(const LocationId* location) const override {
        return std::ranges::find(owned, location) != owned.end();
    }
    bool IsListed(const LocationId* location) const override { return listed.contains(location); }
    bool IsRegistrationFinished(const LocationId*) const override { return true; }
    std::optional<bool> IsModuleOwned(const LocationId*, const ModuleDescriptor& module) const override {
        // Looks up the descriptor's text alone, whatever the location. A module without an entry
        // gives no value, as one that is not registered, while an entry of false stands for one
        // that is registered but not built.
        const auto found = modules.find(module.ToString());
        return found != modules.end() ? std::optional<bool>(found->second) : std::nullopt;
    }
    std::optional<float> DischargedCount(const LocationId* location) const override {
        const auto found = counts.find(location);
        // A location without an entry has no count at all, which is not the same as 0. Cases that
        // need a range starting at 0 to be reached therefore set the count to 0 themselves.
        return found != counts.end() ? std::optional<float>(found->second) : std::nullopt;
    }

    void Own(const LocationId* location) {
        owned.push_back(location);
        // Raised after the list has grown, because listeners read the new state from inside the
        // event.
        OnChanged.Raise();
    }
    void Count(const LocationId* location, float value) {
        counts[location] = value;
        OnChanged.Raise();
    }

    const LocationId* town;
    const LocationId* hill;
    const LocationId* current;
    // Built from town, which is declared above it and so is already set by the constructor.
    std::vector<const LocationId*> owned{town};
    std::set<const LocationId*> listed;
    // Cases write to these maps directly. Once a controller exists they must also raise OnChanged,
    // since a write to a map tells nobody.
    std::map<std::string, bool> modules;
    std::map<const LocationId*, float> counts;
};

class ProfilesAvailabilityControllerTest : public test::ProfilesFixture {
protected:
    using Grid = RemoteData::Table;

    // A table of the fixture's records with the given rows and discharge ranges.
    void Rows(std::vector<std::vector<std::string>> rows, std::vector<IntRange> ranges) {
        Grid grid{{"Location", "Profile", "Group", "Module"}};
        grid.insert(grid.end(), rows.begin(), rows.end());
        profiles->Read(grid);
        // The range at position i belongs to row i. An empty list leaves the records with the
        // ranges they were read with.
        for (size_t i = 0; i < ranges.size(); ++i) profiles->RemoteProfiles()[i].SetNeedUnitExit(ranges[i]);
    }
    std::unique_ptr<ProfilesAvailabilityController> Make() {
        auto made = std::make_unique<ProfilesAvailabilityController>(*profiles, slot, locations, *keys);
        // Added after the constructor has done its first evaluation, so the recorded changes hold
        // later transitions only and not the initial states.
        made->OnAvailabilityChanged.AddListener(
            [this](const ProfileId* profile, const ProfilesAvailabilityController::Availability& state) {
                changes.emplace_back(profile, state->ConditionLocalizationId());
            });
        return made;
    }
    // Replaces the keys object, which Make hands to the controller by reference, so the mode has
    // to be chosen before a controller is made.
    void Mode(int mode) {
        keys = std::make_unique<RemoteBalanceKeysInfo>(std::vector<KeyInfo>{
            KeyInfo(std::string(RemoteBalanceKeysInfo::LocationOpenTypeKey), std::to_string(mode))});
    }
    std::string State(const ProfilesAvailabilityController& controller, const char* profile) {
        return controller.GetAvailability(Profile(profile))->ConditionLocalizationId();
    }

    std::shared_ptr<ParamsInfo> params = Params();
    std::shared_ptr<ProfilesInfo> profiles = Profiles();
    ProfilesSlot slot;
    Locations locations{Location("Town"), Location("Hill")};
    std::unique_ptr<RemoteBalanceKeysInfo> keys =
        std::make_unique<RemoteBalanceKeysInfo>(std::vector<KeyInfo>{});
    std::vector<std::pair<const ProfileId*, std::string>> changes;
};

TEST_F(ProfilesAvailabilityControllerTest,
       AProfileOfAVacantLocationBecomesAvailableAsDischargesReachItsRange) {
    // Calm's range is reached at 0 discharges. Gloom needs Hill to be owned and 15 discharges
    // there.
    Rows({{"Town", "Calm", "Guests", ""}, {"Hill", "Gloom", "Guests", ""}}, {{0, 0}, {5, 15}});
    locations.counts[Location("Town")] = 0;
    auto controller = Make();
    EXPECT_EQ(State(*controller, "Calm"), "profile_available")
        << "a range of maximum 0 is reached at its minimum";
    EXPECT_DOUBLE_EQ(controller->GetResearch(Profile("Calm"))->Progress(), 1);
    const auto waiting = controller->GetAvailability(Profile("Gloom"));
    EXPECT_EQ(waiting->ConditionLocalizationId(), "profile_require_location");
    EXPECT_EQ(waiting->ConditionSubjectLocalizationIds(),
              std::vector<std::string>{Localizator::Get(Location("Hill")->ToLocalizationId())});

    // From here on only the changes caused by the two events below are counted.
    changes.clear();
    locations.Own(Location("Hill"));
    locations.Count(Location("Hill"), 10);
    auto research = controller->GetResearch(Profile("Gloom"));
    EXPECT_TRUE(research->IsBuiltModule()) << "the location is owned";
    // (10 - 5) / (15 - 5) = 0.5. Owning Hill and reaching the minimum are not enough; availability
    // waits for the maximum of 15.
    EXPECT_DOUBLE_EQ(research->Progress(), 0.5);
    EXPECT_EQ(research->PatientsNumbersDischarged(), 5);
    // Compares the state objects themselves and not their texts: an evaluation that ends in the
    // same requirement hands out the same object, and this is why no change is told.
    EXPECT_EQ(controller->GetAvailability(Profile("Gloom")), waiting)
        << "the same requirement keeps its state";
    EXPECT_TRUE(changes.empty());

    locations.Count(Location("Hill"), 15);
    EXPECT_EQ(State(*controller, "Gloom"), "profile_available");
    ASSERT_EQ(changes.size(), 1u) << "one change, however often it is evaluated";
    EXPECT_EQ(changes[0].first, Profile("Gloom"));
    locations.Count(Location("Hill"), 40);
    // The count stops at the width of the range, 15 - 5 = 10, and not at 40 - 5 = 35.
    EXPECT_EQ(research->PatientsNumbersDischarged(), 10) << "a full research changes no more";
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(controller->AvailableProfileIds().size(), 2u);

    controller->SetOwned(*Profile("Gloom"));
    EXPECT_EQ(State(*controller, "Gloom"), "profile_owned");
    EXPECT_EQ(controller->OwnedProfilesCount(), 1u);
    // Fear has no row in this table, yet asking for its state or research still gives an answer
    // instead of null.
    EXPECT_EQ(State(*controller, "Fear"), "profile_unavailable") << "no location offers it";
    EXPECT_FALSE(controller->GetResearch(Profile("Fear"))->IsBuiltModule());
}

TEST_F(ProfilesAvailabilityControllerTest, AModuleRequirementNamesItsInstanceAndWaitsForIt) {
    // The suffix is an index from zero: Bed is the first instance and Bed_1 the second, which the
    // condition's texts name as 2. Both ranges are met by the 3 discharges set next, so only the
    // modules hold the profiles back.
    Rows({{"Town", "Calm", "Guests", "Bed"}, {"Town", "Fear", "Guests", "Bed_1"}}, {{0, 3}, {0, 3}});
    locations.counts[Location("Town")] = 3;
    auto controller = Make();
    // No module has an entry yet, so the view gives no value for either bed. That already counts
    // as waiting for the module.
    EXPECT_EQ(State(*controller, "Calm"), "profile_require_module0");
    const auto second = controller->GetAvailability(Profile("Fear"));
    EXPECT_EQ(second->ConditionLocalizationId(), "profile_require_module");
    ASSERT_EQ(second->ConditionSubjectLocalizationIds().size(), 3u);
    EXPECT_EQ(second->ConditionSubjectLocalizationIds()[1], "2");

    locations.modules["Bed"] = false;
    locations.OnChanged.Raise();
    EXPECT_EQ(State(*controller, "Calm"), "profile_require_module0") << "a waiting module keeps its state";
    EXPECT_FALSE(controller->GetResearch(Profile("Calm"))->IsBuiltModule());
    locations.modules["Bed"] = true;
    locations.OnChanged.Raise();
    EXPECT_EQ(State(*controller, "Calm"), "profile_available");
    EXPECT_TRUE(controller->GetResearch(Profile("Calm"))->IsBuiltModule());
    // Only the first bed has an entry, so owning it must not satisfy a row that names another
    // instance of the same module.
    EXPECT_EQ(controller->GetAvailability(Profile("Fear")), second) << "still waiting for the second bed";
}

TEST_F(ProfilesAvailabilityControllerTest,
       InModeOneOwningIsForGoodAndFirstEntriesOfTheCurrentLocationAreRevoked) {
    Mode(1);
    Rows({{"Town", "Calm", "Guests", ""}, {"Town", "Fear", "Guests", ""}}, {{0, 10}, {0, 10}});
    // Plain ownership, as opposed to the permanent kind that SetOwned on the controller gives in
    // this mode. Building the controller below takes it back, because the profile is offered by
    // the current location.
    slot.SetOwned(*Profile("Calm"));
    auto controller = Make();
    EXPECT_FALSE(slot.IsOwned(*Profile("Calm"))) << "owned, not for good, first offered here";
    // Town has no count here, so the range is not reached. The state is the one used for a missing
    // location even though Town is owned.
    EXPECT_EQ(State(*controller, "Calm"), "profile_require_location");
    controller->SetOwned(*Profile("Fear"));
    EXPECT_TRUE(slot.IsPermanentOwned(*Profile("Fear")));
    // The first controller is gone before the next is made, so what the second one knows about
    // Fear can come only from the slot.
    controller.reset();

    auto next = Make();
    EXPECT_EQ(State(*next, "Fear"), "profile_owned") << "the next start keeps it";
    EXPECT_TRUE(next->GetResearch(Profile("Fear"))->IsProgressComplete());
    // An owned profile reports the largest 32-bit integer as its count and not the width of its
    // range, which is 10.
    EXPECT_EQ(next->GetResearch(Profile("Fear"))->PatientsNumbersDischarged(), 2147483647);
}

TEST_F(ProfilesAvailabilityControllerTest, InModeOneEnteringAListedLocationOwnsTheOtherLocationsProfiles) {
    Mode(1);
    Rows({{"Town", "Calm", "Guests", ""}, {"Town", "Fear", "Guests", ""}, {"Hill", "Gloom", "Guests", ""}},
         {});
    // Both locations are owned and Hill is current in both halves of the case, so being listed is
    // the only difference between them.
    locations.owned = {Location("Town"), Location("Hill")};
    locations.current = Location("Hill");
    auto notListed = Make();
    EXPECT_EQ(slot.OwnedProfilesCount(), 0u) << "Hill is not listed";
    // Ends the first controller before the list changes, so the grants checked below come from the
    // second construction.
    notListed.reset();

    locations.listed = {Location("Hill")};
    auto controller = Make();
    EXPECT_TRUE(slot.IsPermanentOwned(*Profile("Calm")));
    EXPECT_TRUE(slot.IsPermanentOwned(*Profile("Fear")));
    // Gloom is offered by Hill itself, so it still has to be earned there.
    EXPECT_FALSE(slot.IsOwned(*Profile("Gloom"))) << "the entered location's own profiles are not granted";
    EXPECT_EQ(State(*controller, "Fear"), "profile_owned");
}

TEST_F(ProfilesAvailabilityControllerTest, TraitStagesSpreadTheRangeOverTheDistinctTraits) {
    struct Case {
        IntRange range;
        std::vector<int32_t> stages;
    };
    // The expected stages count back from the width of the range in whole steps of a third. For 0
    // to 10 the step is 10 / 3 = 3, giving 10, 7 and 4 from the last trait to the first. The range
    // 5 to 15 has the same width and so the same stages. A width of 2 gives a step of 0, so all
    // three traits share stage 2.
    for (const Case& c : {Case{{0, 10}, {4, 7, 10}}, Case{{5, 15}, {4, 7, 10}}, Case{{0, 2}, {2, 2, 2}},
                          Case{{0, 0}, {0, 0, 0}}, Case{{0, 30}, {10, 20, 30}}}) {
        Rows({{"Town", "Fear", "Guests", ""}}, {c.range});
        const auto steps = IProfileResearch::TraitStages(profiles->RemoteProfiles()[0]);
        EXPECT_EQ(steps.at(Trait("Shake")), c.stages[0]) << c.range.min << "-" << c.range.max;
        EXPECT_EQ(steps.at(Trait("Loud")), c.stages[1]);
        EXPECT_EQ(steps.at(Trait("Swing")), c.stages[2]);
    }
    Rows({{"Town", "Gloom", "Guests", ""}}, {{0, 10}});
    EXPECT_TRUE(IProfileResearch::TraitStages(profiles->RemoteProfiles()[0]).empty()) << "no traits";
}

TEST_F(ProfilesAvailabilityControllerTest, AnEmptySpanIsFullOnceReached) {
    // Minimum and maximum are equal, so the usual division by the width would be 0 / 0; a reached
    // range must give a progress of 1 instead.
    Rows({{"Town", "Calm", "Guests", ""}}, {{4, 4}});
    locations.counts[Location("Town")] = 4;
    auto controller = Make();
    EXPECT_EQ(State(*controller, "Calm"), "profile_available");
    EXPECT_DOUBLE_EQ(controller->GetResearch(Profile("Calm"))->Progress(), 1);
}

// What the binding's location needs besides the profiles: a unit of a group, nobody's wishes, no units.
struct GuestUnit final : IProfileUnit {
    explicit GuestUnit(const UnitsGroup* group) : group(group) {}
    const UnitsGroup* Group() const override { return group; }
    const UnitsGroup* group;
};
struct NoWishes final : IIntentWisher {
    void Wish(const IProfileUnit&, const IntentId*) override {}
};
struct NoUnits final : IManager<UnitController> {
    std::vector<UnitController*> Managed() const override { return {}; }
    // The interface hands out references to its events, so they have to exist as members even
    // though nothing here raises them.
    Event<UnitController*>& OnAdded() override { return added; }
    Event<UnitController*>& OnRemoved() override { return removed; }
    Event<UnitController*> added;
    Event<UnitController*> removed;
};

// The location's profiles follow the availability through the binding: a profile that stops being
// available is no longer given to new units, at once.
TEST_F(ProfilesAvailabilityControllerTest, TheBindingDisallowsAProfileAtOnceWhenItTurnsUnavailable) {
    Rows({{"Town", "Calm", "Guests", "Bed"}}, {{0, 0}});
    locations.counts[Location("Town")] = 0;
    locations.modules["Bed"] = true;
    auto controller = Make();
    ASSERT_EQ(State(*controller, "Calm"), "profile_available");
    // The trait couples are registered before their factory goes into the container, and the scope
    // is built before the controller that makes its traits from it.
    TraitCouples::Register();
    engine::ContainerBuilder builder;
    CoupleFactory<ITraitInfo, ITraitController>::RegisterCoupleFactory(builder);
    auto scope = builder.Build("Town");
    Event<engine::TimeSpan> clock;
    NoWishes wishes;
    NoUnits units;
    ProfilesController town(Location("Town"), *profiles, *keys, *scope, clock, wishes, units);
    // The binding is made when Calm is already available and no event follows. The spawn below
    // succeeds only if the binding passes on the present state as well as later changes.
    ProfilesAvailabilityBinding binding(*controller, town);
    GuestUnit patient(Group("Guests"));
    ASSERT_NE(town.Spawn(patient), nullptr) << "allowed while available";
    // Takes the first profile away, so that the spawn at the end can be judged by its own result.
    town.Despawn(patient);

    // Availability is not final: losing the module takes an available profile back to waiting, and
    // the binding has to pass this on before Raise returns.
    locations.modules["Bed"] = false;
    locations.OnChanged.Raise();
    ASSERT_NE(State(*controller, "Calm"), "profile_available");
    EXPECT_EQ(town.Spawn(patient), nullptr) << "disallowed at once";
}

}  // namespace
}  // namespace bw
