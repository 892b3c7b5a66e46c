/*
 * Drives a LocationsController through whole runs over one saved state and checks what it owns,
 * announces and treats as current. Start builds a controller on the fixture's tables, slots and
 * scope and turns its four events into short texts. A test then moves the Reputation of the town,
 * owns or leaves locations, and takes the texts gathered since the last look. A second Start acts
 * as a restart: the controller is new, while the slots and preferences are the ones the previous
 * controller left behind. Tables, switches and slot resolvers that a test replaces beforehand are
 * set before Start, because the controller is built from them there.
 */
#include "logic/locations/LocationsController.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "data/locations/LocationsSlot.h"
#include "data/profiles/IProfilesAvailableChecker.h"
#include "engine/io/Preferences.h"
#include "logic/locations/LocationsFixture.h"
#include "support/FrameWait.h"
#include "support/TempFolder.h"
#include "support/TestServices.h"

namespace bw {
namespace {

// The profiles of every location owned or not, as the test says.
class TestProfiles final : public IProfilesAvailableChecker {
public:
    // One flag answers for every location, so the id is ignored. Changing the flag announces
    // nothing; a test that flips it mid-run must raise the owned event itself.
    bool IsAllResearchLocationCompleted(const LocationId*) const override { return complete; }
    Event<>& OnProfileOwned() override { return owned; }
    bool complete = true;
    Event<> owned;
};

class LocationsControllerTest : public test::LocationsFixture {
protected:
    // The controller of a run in the open mode, over the saved state of the test.
    LocationsController& Start(int mode = 0) {
        // The old controller goes first, while the keys it was built with still exist; the next
        // statement replaces them.
        controller.reset();
        keys = std::make_shared<RemoteBalanceKeysInfo>(
            std::vector<KeyInfo>{{"location_open_type", std::to_string(mode)}});
        controller = std::make_unique<LocationsController>(
            *locations, locationsSlot, slots, *scope, *keys, preferences,
            [this](const LocationId& id) { return scenes.contains(&id); }, &profiles);
        // Recording begins after the constructor has returned, so the list holds what happens
        // during a run and nothing from building it. Texts and subscriptions of the previous run
        // are dropped here too.
        events.clear();
        subscriptions.clear();
        subscriptions.push_back(controller->OnLocationPreviousRequirementSatisfied().Subscribe(
            [this](const LocationId* id, bool value) { events.push_back("require " + Text(id, value)); }));
        subscriptions.push_back(controller->OnLocationVacanted().Subscribe(
            [this](const LocationId* id, bool value) { events.push_back("vacant " + Text(id, value)); }));
        subscriptions.push_back(controller->OnLocationOwned().Subscribe(
            [this](LocationController& owned) { events.push_back("owned " + owned.Id()->Name()); }));
        subscriptions.push_back(controller->OnLocationDisowned().Subscribe(
            [this](LocationController& disowned) { events.push_back("disowned " + disowned.Id()->Name()); }));
        return *controller;
    }
    static std::string Text(const LocationId* id, bool value) {
        return id->Name() + (value ? " yes" : " no");
    }
    // The location must already have a controller: EXPECT_TRUE reports a miss but does not stop
    // the test, and the pointer is dereferenced right after.
    LocationController& Owned(const char* location) {
        LocationController* owned = nullptr;
        EXPECT_TRUE(controller->TryGetOwned(Location(location), owned)) << location;
        return *owned;
    }
    // The requirement of Hill is measured on the root module of the town, the location before it,
    // so this is the value that opens or closes Hill.
    void SetReputation(double value) { ParamOf(Owned("Town").RootModule(), "Reputation").SetValue(value); }
    // Hands the list over and leaves an empty one, so each check sees just the events since the
    // previous take. Events nobody takes pile up into the next comparison.
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }
    // Gives null while no location is current, so a test can compare ids without looking at the
    // controller first.
    const LocationId* Current() {
        LocationController* current = controller->CurrentLocation().Value();
        return current ? current->Id() : nullptr;
    }
    // The table with the second location listed or not and the requirement in the given column name.
    RemoteData::Table Table(const char* requirement, const char* hillListed = "true") {
        // The eighth column is named by the caller, and its name decides which param the
        // requirement reads. With "Reputation" the row of Hill means that the Reputation of the
        // town must reach 50; with a name no param has, there is nothing to measure.
        return {{"Location", "", "", "", "", "", "", "", "", ""},
                {"Id", "Initial", "Income", "Period", "Min", "Max", "Prices", requirement, "", "Listed"},
                {"Town", "100", "6", "60", "1", "2", "1", "0", "", "true"},
                {"Hill", "500", "30", "45", "2", "3", "1", "50", "", hillListed}};
    }

    // Must stay above the preferences, whose file path is built from it during member
    // initialisation.
    test::TempFolder folder;
    engine::Preferences preferences{folder / "preferences.db"};
    LocationsSlot locationsSlot;
    // The scene check given to the controller looks into this set at each call, so a test can take
    // a scene away or bring it back in the middle of a run.
    std::set<const LocationId*> scenes{Location("Town"), Location("Hill")};
    TestProfiles profiles;
    std::shared_ptr<RemoteBalanceKeysInfo> keys;
    std::vector<std::string> events;
    std::vector<engine::Subscription> subscriptions;
    // Declared last so that it is destroyed first, while the slots, preferences, keys and scenes
    // it was built with are still alive.
    std::unique_ptr<LocationsController> controller;
};

TEST_F(LocationsControllerTest, AFirstRunOwnsTheInitialLocationAndMakesItCurrent) {
    Start();
    EXPECT_TRUE(controller->IsOwned(Location("Town")));
    EXPECT_FALSE(controller->IsAvailable(Location("Hill")));
    ASSERT_EQ(controller->OwnedLocations().size(), 1u);
    EXPECT_EQ(Current(), Location("Town"));
    EXPECT_EQ(&Owned("Town").Slot(), Saved(typeid(LocationSlot), "Town")) << "the slot named with the id";
    // Compares addresses, not values: the location slot must have been given the very time slot
    // saved under "TownTime", or the time would be written to an object that is not saved with the
    // town.
    EXPECT_EQ(&Owned("Town").Slot().Time(),
              &static_cast<LocationTimeSlot*>(Saved(typeid(LocationTimeSlot), "TownTime"))->Time)
        << "the time slot named with the id and Time";
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(locationsSlot.OwnedLocations.Count(), 1);
}

// The limit is inclusive: 49 gives nothing and 50 opens Hill. Events mark crossings and not
// changes, so going from 50 to 70 is silent, and falling to 10 takes both states back.
TEST_F(LocationsControllerTest, TheNextLocationTurnsVacantAtTheAmountAndLeavesWhenTheParamDropsBelowIt) {
    Start();
    SetReputation(49);
    EXPECT_TRUE(TakeEvents().empty());
    SetReputation(50);
    // The controller's own vacancy check listens first.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"vacant Hill yes", "require Hill yes"}));
    EXPECT_TRUE(controller->IsVacant(Location("Hill")));
    EXPECT_TRUE(controller->IsPreviousRequirementSatisfied(Location("Hill")));
    SetReputation(70);
    EXPECT_TRUE(TakeEvents().empty()) << "met already";
    SetReputation(10);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"vacant Hill no", "require Hill no"}));
    EXPECT_FALSE(controller->IsAvailable(Location("Hill")));

    SetReputation(50);
    controller->Own(Location("Hill"));
    // The first two texts come from raising Reputation to 50 again, which was not taken
    // separately; owning adds the third and no "vacant Hill no".
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"vacant Hill yes", "require Hill yes", "owned Hill"}));
    EXPECT_FALSE(controller->IsVacant(Location("Hill")));
    EXPECT_TRUE(controller->IsOwned(Location("Hill")));
    controller->Own(Location("Hill"));
    EXPECT_TRUE(TakeEvents().empty()) << "owning an owned location does nothing";
    // The requirement is still followed after Hill is owned, so the drop is announced, but vacancy
    // no longer applies to it.
    SetReputation(0);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"require Hill no"}) << "an owned location is not vacant";
}

TEST_F(LocationsControllerTest, AnUnlistedNextLocationMeetsItsRequirementButNeverTurnsVacant) {
    // Replaces the table before the controller exists. Hill keeps its limit of 50 but is marked as
    // not listed, so 80 satisfies the requirement without offering the location.
    locations->Read(Table("Reputation", "false"));
    Start();
    SetReputation(80);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"require Hill yes"});
    EXPECT_FALSE(controller->IsVacant(Location("Hill")));
}

TEST_F(LocationsControllerTest, WithoutARequirementParamNothingWaitsEachFrameAndAParamAddedLaterIsCaught) {
    locations->Read(Table("NoSuchParam"));
    // Guards the setup: if the column name did match a param, the test would pass through the
    // ordinary path and prove nothing about the missing one.
    ASSERT_EQ(locations->RequirePreviousParamId(), nullptr);
    const size_t waiting = frames.scheduler.WaitingCount();
    Start();
    EXPECT_EQ(frames.scheduler.WaitingCount(), waiting) << "no routine looks for the param";
    frames.Frames(10);

    // The table changes under a running controller. Adding Comfort to the root at 60, above the
    // limit of 50, must then be enough to raise both events at once, with no frame run in between.
    locations->Read(Table("Comfort"));
    Owned("Town").RootModule().TryAddParam(Param("Comfort"), 60);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"vacant Hill yes", "require Hill yes"}))
        << "the param named by the table and added to the root later";
}

TEST_F(LocationsControllerTest, AParamTheRootHoldsIsCaughtWhenAFetchedTableNamesItLater) {
    test::TestServices services;
    ASSERT_TRUE(services.IsRunning());
    engine::HttpClient client{frames.scheduler.MainThread()};
    // The table keeps a plain pointer to this local client, which is why the last line of the test
    // clears it: the table belongs to the fixture and outlives the client.
    locations->SetHttpClient(&client);
    locations->dataUrl = services.Url("/tables/example.tsv");
    locations->Read(Table("NoSuchParam"));
    Start();
    // Beds is already 60 here, but the table in force does not name it, so nothing happens until
    // the fetched one puts a limit of 50 on it. The value does not change again; the new table
    // alone must trigger the check.
    ParamOf(Owned("Town").RootModule(), "Beds").SetValue(60);
    EXPECT_TRUE(TakeEvents().empty());

    services.SwitchReply("/tables/example.tsv",
                         {{"body",
                           "Location\n"
                           "Id\tInitial\tIncome\tPeriod\tMin\tMax\tPrices\tBeds\tNote\tListed\n"
                           "Town\t100\t6\t60\t1\t2\t1\t0\t\ttrue\n"
                           "Hill\t500\t30\t45\t2\t3\t1\t50\t\ttrue\n"}});
    int updates = 0;
    // The reply arrives over later frames, so the counter tells the loop below when the fetched
    // table is in place.
    engine::Subscription onUpdate = locations->OnDataUpdate.Subscribe([&updates](const bool&) { ++updates; });
    locations->FetchData();
    ASSERT_TRUE(test::RunFramesUntil(frames, [&] { return updates > 0; }));
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"vacant Hill yes", "require Hill yes"}));
    locations->SetHttpClient(nullptr);
}

TEST_F(LocationsControllerTest, TheChosenLocationIsCurrentAndStaysSoAfterARestart) {
    Start();
    SetReputation(50);
    controller->Own(Location("Hill"));
    EXPECT_EQ(Current(), Location("Town")) << "owning does not switch";
    EXPECT_TRUE(controller->TrySetLocation(Location("Hill")));
    EXPECT_EQ(Current(), Location("Hill"));
    EXPECT_EQ(preferences.GetString(LocationsController::CurrentLocationKey, ""), "Hill");
    // The town is still owned, yet it can no longer be chosen: ownership is not enough without a
    // scene. Each refusal leaves the current location as it was.
    scenes.erase(Location("Town"));
    EXPECT_FALSE(controller->TrySetLocation(Location("Town"))) << "a location without a scene";
    EXPECT_FALSE(controller->TrySetLocation(nullptr));
    EXPECT_EQ(Current(), Location("Hill"));
    scenes.insert(Location("Town"));
    // Entering a location and choosing it are separate. The town becomes current while the saved
    // name stays "Hill", and that name decides where the next run starts.
    EXPECT_TRUE(controller->LoadMetaGame(Location("Town")));
    EXPECT_EQ(Current(), Location("Town")) << "entered without touching the choice";
    EXPECT_EQ(controller->CurrentLocationName().Value(), "Hill");
    ParamOf(Owned("Hill").RootModule(), "MoneySoft").SetValue(321);

    Start();
    ASSERT_EQ(controller->OwnedLocations().size(), 2u);
    EXPECT_EQ(controller->OwnedLocations()[1]->Id(), Location("Hill"));
    EXPECT_EQ(Current(), Location("Hill")) << "the saved choice";
    EXPECT_DOUBLE_EQ(ParamOf(Owned("Hill").RootModule(), "MoneySoft").Value(), 321) << "the saved money";
    EXPECT_DOUBLE_EQ(ParamOf(Owned("Town").RootModule(), "MoneySoft").Value(), 100);

    // Writes the name directly, past the checks of TrySetLocation, and the current location is
    // worked out again at once.
    controller->CurrentLocationName().SetValue("Seaside");
    EXPECT_EQ(Current(), Location("Town")) << "a name of no owned location falls back to the initial one";
}

TEST_F(LocationsControllerTest, AboveModeZeroTheNewestListedLocationIsCurrentAndProfilesMustBeOwned) {
    profiles.complete = false;
    Start(1);
    // Reputation meets the limit of 50, but in this mode the profiles count as well, so neither
    // event comes until they are complete and the owned event makes the controller look again.
    SetReputation(50);
    EXPECT_TRUE(TakeEvents().empty()) << "the town's profiles are not all owned";
    profiles.complete = true;
    profiles.owned.Raise();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"vacant Hill yes", "require Hill yes"}));

    controller->Own(Location("Hill"));
    controller->UpdateCurrentLocation();
    EXPECT_EQ(Current(), Location("Hill"));
    EXPECT_EQ(controller->CurrentLocationName().Value(), "Hill");
    // Success here means that the choice was accepted and written, not that the current location
    // changed: in this mode the name and the current location can differ.
    EXPECT_TRUE(controller->TrySetLocation(Location("Town")));
    EXPECT_EQ(controller->CurrentLocationName().Value(), "Town") << "the choice is written";
    EXPECT_EQ(Current(), Location("Hill")) << "yet the newest listed location stays current";
    Start(1);
    EXPECT_EQ(Current(), Location("Hill"));
}

TEST_F(LocationsControllerTest, ADisavowedLocationKeepsItsControllerForTheRunOnly) {
    Start();
    SetReputation(50);
    controller->Own(Location("Hill"));
    TakeEvents();
    // Ownership ends at once, but the controller object stays reachable through TryGetOwned, so a
    // pointer taken earlier in the run remains usable. A second call finds nothing owned and
    // announces nothing.
    controller->Disavow(Location("Hill"));
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"disowned Hill"});
    EXPECT_FALSE(controller->IsOwned(Location("Hill")));
    LocationController* kept = nullptr;
    EXPECT_TRUE(controller->TryGetOwned(Location("Hill"), kept));
    controller->Disavow(Location("Hill"));
    EXPECT_TRUE(TakeEvents().empty());
    Start();
    EXPECT_FALSE(controller->TryGetOwned(Location("Hill"), kept)) << "not owned from the next start on";
}

TEST_F(LocationsControllerTest, ALocationWhoseSlotsCannotBeHadGetsNoControllerAndStaysSaved) {
    // The prefix covers both slots of the location, "Hill" and "HillTime", while those of the town
    // are still served. It must be in place before Start, which passes the resolver to the
    // controller.
    slots = [this](const std::type_info& type, const std::string& name) -> Slot* {
        return name.starts_with("Hill") ? nullptr : Saved(type, name);
    };
    Start();
    SetReputation(50);
    // Drops the vacancy and requirement texts, so that the empty list after Own speaks for owning
    // alone.
    TakeEvents();
    controller->Own(Location("Hill"));
    EXPECT_TRUE(TakeEvents().empty());
    // Ownership is recorded even though no controller could be made, so IsOwned and TryGetOwned
    // disagree here. Code that needs the controller must ask TryGetOwned.
    EXPECT_TRUE(controller->IsOwned(Location("Hill")));
    LocationController* none = nullptr;
    EXPECT_FALSE(controller->TryGetOwned(Location("Hill"), none));
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "LocationsController: the slots of Hill cannot be had"));
}

}  // namespace
}  // namespace bw
